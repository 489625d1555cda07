// The information picture, the name prompt and the best results screen.
#include <array>
#include <cmath>
#include <string>

#include "artwork.h"

namespace artwork {

// Paints three still screens: the rules of the game, the prompt for a player's name and the table
// of ten best results. The functions do not call one another; each starts with the backdrop and
// then paints from back to front, so a later step covers an earlier one. Face and colour stay set
// on the shared cairo context until something changes them, which is why text is measured straight
// after its face is chosen. The two screens that leave room for names take the metrics of the
// large font and size those places from them.
void InfoPicture(Canvas& canvas) {
  Backdrop(canvas);
  cairo_t* cr = canvas.cr();
  WordMark(canvas, 320, 54, 44, 0.6);
  SetFace(cr, Face::SansBold, 24);
  SetColour(cr, Hex(0xF4F6FF));
  TextCentred(cr, 320, 92, "Jak grać?");
  Rule(cr, 120, 520, 104, 0.8);

  style::Panel(
      cr, [](cairo_t* c) { RoundedRect(c, 28.5, 116.5, 583, 350, 12); }, 116, 466, 1.5);
  // Sets face and colour on every call, so a line does not depend on what a bullet or an earlier
  // line left behind.
  auto line = [&](double x, double y, const char* text, Face face = Face::Sans, Rgb colour = Hex(0xE8EDFF)) {
    SetFace(cr, face, 15);
    SetColour(cr, colour);
    TextAt(cr, x, y, text);
  };
  auto bullet = [&](double y) {
    SetColour(cr, style::kGold);
    Star(cr, 52, y - 5, 6, 2.4, 4);
    cairo_fill(cr);
  };
  bullet(146);
  line(66, 146, "Odpowiadasz na 12 pytań. Każde ma cztery odpowiedzi: A, B, C i D –");
  line(66, 165, "kliknij tę, którą uważasz za dobrą.");
  bullet(192);
  line(66, 192, "Każda dobra odpowiedź to szczebel wyżej na drabinie: od 100 zł");
  line(66, 211, "aż do 10 000 000 zł za dwunaste pytanie.");
  bullet(238);
  line(66, 238, "Zła odpowiedź kończy grę. Kwoty gwarantowane zostają przy Tobie:");
  line(66, 257, "1 000 zł", Face::SansBold, style::kGold);
  {
    // The sentence changes face midway, so it is drawn in four pieces, each starting at 66 plus
    // the widths of those before it. The face is set again before each measurement because the
    // widths must be taken in the face the piece was drawn in.
    SetFace(cr, Face::SansBold, 15);
    const double w = TextWidth(cr, "1 000 zł");
    line(66 + w, 257, " po 4. pytaniu i ");
    SetFace(cr, Face::Sans, 15);
    const double w2 = w + TextWidth(cr, " po 4. pytaniu i ");
    line(66 + w2, 257, "25 000 zł", Face::SansBold, style::kGold);
    SetFace(cr, Face::SansBold, 15);
    line(66 + w2 + TextWidth(cr, "25 000 zł"), 257, " po 8. pytaniu.");
  }
  bullet(284);
  line(66, 284, "Masz trzy pomoce. Każda działa tylko raz w grze – kliknij jej ikonę");
  line(66, 303, "w prawym górnym rogu ekranu gry:");

  struct Row {
    Help help;
    const char* name;
    const char* what;
  };
  const Row rows[] = {{Help::Halve, "Pół na pół", "znikają dwie błędne odpowiedzi."},
                      {Help::Friend, "Telefon", "przyjaciel podpowie, którą odpowiedź wybrać."},
                      {Help::Audience, "Publiczność", "widzowie oddają głosy na odpowiedzi."}};
  // The bound is written out and must follow the length of rows. The centres fall at y 336, 378
  // and 420, which leaves room for the closing line at 454 inside the panel.
  for (int i = 0; i < 3; ++i) {
    const double cy = 336 + i * 42;
    HelpIcon(canvas, rows[i].help, 86, cy, 17);
    SetFace(cr, Face::SansBold, 15);
    SetColour(cr, style::kGold);
    TextAt(cr, 118, cy + 5, rows[i].name);
    // Measured while the bold face is still set; after the switch to Sans below, the description
    // would start at the wrong place.
    const double w = TextWidth(cr, rows[i].name);
    SetFace(cr, Face::Sans, 15);
    SetColour(cr, Hex(0xE8EDFF));
    TextAt(cr, 118 + w, cy + 5, std::string(" – ") + rows[i].what);
  }
  SetFace(cr, Face::SansBoldItalic, 14);
  SetColour(cr, Hex(0x8FA3E0));
  TextCentred(cr, 320, 454, "Powodzenia!");
}

// Sizes the black name field from the large font's metrics, then builds it outwards in: glow,
// panel, black.
void NamePicture(Canvas& canvas, const FontMetrics& large) {
  Backdrop(canvas);
  cairo_t* cr = canvas.cr();
  WordMark(canvas, 320, 96, 64);
  // One element has to name its type so that the list's type can be deduced; the plain braces then
  // convert to it.
  for (const auto& [x, y, s] : {std::array<double, 3>{90, 80, 8}, {560, 60, 10}, {80, 400, 6}, {570, 420, 7}}) {
    style::Sparkle(canvas, x, y, s, 0.8);
  }
  SetFace(cr, Face::SansBold, 28);
  SetColour(cr, Hex(0xF4F6FF));
  TextCentred(cr, 320, 198, "Jak się nazywasz?");
  SetFace(cr, Face::Sans, 16);
  SetColour(cr, Hex(0xC8D4F8));
  TextCentred(cr, 320, 236, "Wpisz swoje imię (najwyżej 11 znaków)");
  TextCentred(cr, 320, 258, "i naciśnij Return, aby zacząć grę.");

  // The name field: eleven 15-pixel cells from x 200 on baseline 322. The
  // black covers whole 8 × 8 JPEG blocks with a margin all round, so it
  // decodes to exact black and Backspace's black cells leave no trace.
  const int cellsEnd = 200 + 15 * 10 + 2 * large.advance[' '];
  // Both corners are inclusive and lie on a 16-pixel grid, so the field also holds whole 16 × 16
  // units if the JPEG halves its colour resolution. With a space 8 wide, cellsEnd is 366, which
  // rounds to 383, so the minimum of 415 wins and the field is 240 wide.
  const int x0 = 176, x1 = std::max(415, (cellsEnd + 8 + 15) / 16 * 16 - 1);
  // The top rounds down and the bottom up, after 8 pixels of margin: a top of 303 gives 295, then
  // 288.
  const int y0 = (large.Top(322) - 8) / 16 * 16, y1 = (large.Bottom(322) + 8 + 15) / 16 * 16 - 1;
  Glow(canvas, 8, 0.8, [&](cairo_t* g) {
    SetColour(g, Hex(0xE09A30));
    RoundedRect(g, x0 - 6, y0 - 6, x1 - x0 + 13, y1 - y0 + 13, 6);
    cairo_set_line_width(g, 3);
    cairo_stroke(g);
  });
  style::Panel(
      cr, [&](cairo_t* c) { RoundedRect(c, x0 - 7.5, y0 - 7.5, x1 - x0 + 16, y1 - y0 + 16, 7); }, y0 - 8, y1 + 8, 2.5);
  // Must follow the glow and the panel, which both paint over this area and would tint the black.
  canvas.Fill(x0, y0, x1, y1, Rgb{0, 0, 0});
  // Faint marks under the cells, below the black blocks.
  for (int k = 0; k < 11; ++k) {
    SetColour(cr, style::kGold, 0.35);
    cairo_rectangle(cr, 202 + 15 * k, y1 + 4, 10, 1);
    cairo_fill(cr);
  }

  auto key = [&](double x, double y, const char* cap, const char* what) {
    SetFace(cr, Face::SansBold, 13);
    // The 14 is 7 pixels of padding on each side, matching the x + 7 where the cap's text starts.
    const double w = TextWidth(cr, cap) + 14;
    RoundedRect(cr, x + 0.5, y - 14.5, w, 20, 4);
    SetColour(cr, Hex(0x0A1040), 0.9);
    cairo_fill_preserve(cr);
    SetColour(cr, style::kGold, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    SetColour(cr, style::kGoldLight);
    TextAt(cr, x + 7, y, cap);
    SetFace(cr, Face::Sans, 14);
    SetColour(cr, Hex(0xC8D4F8));
    TextAt(cr, x + w + 8, y, what);
  };
  key(112, 396, "A–Z", "litery (bez Q i V)");
  key(360, 396, "0–9", "cyfry");
  key(112, 428, "Ctrl+B", "spacja");
  key(360, 428, "Backspace", "cofnij");
  key(236, 460, "Return", "zaczynamy!");
}

// Leaves the name wells empty and numbers the places from 1 to 10 beside them.
void BestResultsPicture(Canvas& canvas, const FontMetrics& large) {
  Backdrop(canvas);
  cairo_t* cr = canvas.cr();
  for (const auto& [x, y, s] : {std::array<double, 3>{70, 70, 9}, {575, 58, 11}, {40, 300, 5}, {610, 200, 6}}) {
    style::Sparkle(canvas, x, y, s, 0.8);
  }
  // A cup between two laurel-like sprigs of stars.
  Glow(canvas, 10, 0.7, [&](cairo_t* g) {
    SetColour(g, Hex(0xE09A30));
    cairo_arc(g, 320, 56, 26, 0, 2 * M_PI);
    cairo_fill(g);
  });
  cairo_save(cr);
  // The gradient runs in canvas coordinates, so bowl, stem and foot share one continuous shading
  // although they are filled separately.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 30, 0, 86);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.48, 0.10);
  cairo_set_source(cr, p);
  cairo_move_to(cr, 302, 34);
  cairo_line_to(cr, 338, 34);
  cairo_curve_to(cr, 338, 58, 330, 66, 320, 66);
  cairo_curve_to(cr, 310, 66, 302, 58, 302, 34);
  cairo_fill(cr);
  cairo_rectangle(cr, 317, 64, 6, 12);
  cairo_fill(cr);
  RoundedRect(cr, 307, 75, 26, 7, 2);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  // Angles grow clockwise on screen, so this arc is the left half circle and the next one the
  // right.
  cairo_arc(cr, 302, 44, 7, M_PI / 2, 3 * M_PI / 2);
  cairo_stroke(cr);
  cairo_arc(cr, 338, 44, 7, -M_PI / 2, M_PI / 2);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);

  // This face is for the sharp title drawn after the glow; the glow's callback sets its own on the
  // context it is given.
  SetFace(cr, Face::SerifBoldItalic, 44);
  Glow(canvas, 9, 0.8, [&](cairo_t* g) {
    SetFace(g, Face::SerifBoldItalic, 44);
    SetColour(g, Hex(0xE0902A));
    TextCentred(g, 320, 132, "Najlepsze wyniki");
  });
  SetColour(cr, style::kGoldLight);
  TextCentred(cr, 320, 132, "Najlepsze wyniki");
  Rule(cr, 130, 510, 146, 0.8);
  SetFace(cr, Face::Sans, 14);
  SetColour(cr, Hex(0xAFC0F0));
  TextCentred(cr, 320, 168, "Dziesięciu najlepszych graczy, najlepszy na górze");

  // The staircase of names: row i at x 80 or 320, baseline 200 + 20·i,
  // thirteen characters each.
  const int width = 13 * 15 + 8;
  for (int i = 0; i < 10; ++i) {
    // Even rows go left and odd rows right, so wells in one column are 40 pixels apart and may be
    // taller than the 20-pixel step.
    const int x = i % 2 == 0 ? 80 : 320, y = 200 + 20 * i;
    const double top = large.Top(y) - 3.5, bottom = large.Bottom(y) + 1.5;
    const bool podium = i < 3;
    style::TextWell(
        cr, [&](cairo_t* c) { Lozenge(c, x - 4, top, x + width, bottom, 8); }, podium ? style::kGold : Hex(0x5F76C8),
        podium ? 0.9 : 0.7);
    // The place, outside the staircase: left of the left column, right of the right one.
    const double cx = i % 2 == 0 ? x - 28 : x + width + 28, cy = (top + bottom) / 2;
    // The badge centres are at x 52 and 551, clear of the wells, which span 76–283 and 316–523.
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    SetColour(cr, podium ? style::kGold : Hex(0x2A3A8A));
    cairo_fill(cr);
    SetFace(cr, Face::SansBold, 11);
    SetColour(cr, podium ? Hex(0x2A1204) : Hex(0xE8EDFF));
    TextCentred(cr, cx, cy + 4, std::to_string(i + 1));
  }
  SetFace(cr, Face::SansBoldItalic, 15);
  SetColour(cr, Hex(0x8FA3E0));
  TextCentred(cr, 320, 448, "Kliknij, aby wrócić do menu");
}

}  // namespace artwork
