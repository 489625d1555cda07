// The game screen and the prize screen. The game draws its texts over them in
// white, so wherever a text lands the picture stays dark and calm.
#include <array>
#include <cmath>
#include <string>

#include "artwork.h"

namespace artwork {

// Lays the glow first, then the disc, its rim and the pictogram, so each covers what lies beneath.
// All sizes follow from r, and the context's colours, widths and font are put back at the end.
void HelpIcon(Canvas& canvas, Help help, double cx, double cy, double r) {
  cairo_t* cr = canvas.cr();
  Glow(canvas, 6, 0.6, [&](cairo_t* g) {
    SetColour(g, Hex(0xE09A30));
    cairo_arc(g, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(g, 3);
    cairo_stroke(g);
  });
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The inner circle sits 0.4 r above the centre, so the bright spot is off-centre and the disc
  // looks lit from above.
  cairo_pattern_t* disc = cairo_pattern_create_radial(cx, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(disc, 0, 0.16, 0.22, 0.58);
  cairo_pattern_add_color_stop_rgb(disc, 1, 0.03, 0.05, 0.20);
  cairo_set_source(cr, disc);
  // The circle stays in the path, because the rim below strokes the same one.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can go as soon as the drawing no
  // longer needs it by name.
  cairo_pattern_destroy(disc);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.94, 0.70);
  cairo_pattern_add_color_stop_rgb(rim, 1, 0.72, 0.47, 0.10);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);

  const Rgb ink = style::kGold;
  SetColour(cr, ink);
  // The pictograms are designed for a radius of 21, where s is 1 and one unit is one pixel.
  const double s = r / 21.0;
  switch (help) {
    case Help::Halve: {
      cairo_new_path(cr);
      SetFace(cr, Face::SansBold, 12.5 * s);
      // Above the middle, so the game's "----" across the icon stays legible.
      TextCentred(cr, cx, cy - 4 * s, "50:50");
      cairo_rectangle(cr, cx - 12 * s, cy + 8 * s, 24 * s, 1.5 * s);
      cairo_fill(cr);
      cairo_rectangle(cr, cx - 8 * s, cy + 12 * s, 16 * s, 1.5 * s);
      cairo_fill(cr);
      break;
    }
    case Help::Friend: {
      // A handset, earpiece up and to the left, with the call's waves.
      cairo_save(cr);
      // After this move, scaling and turn, the handset is drawn around the origin in design units,
      // which is why its numbers carry no s.
      cairo_translate(cr, cx - 1 * s, cy + 1 * s);
      cairo_scale(cr, s, s);
      cairo_rotate(cr, -M_PI / 4);
      cairo_new_path(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 5);
      cairo_move_to(cr, -9, -1);
      cairo_curve_to(cr, -5, -7, 5, -7, 9, -1);
      cairo_stroke(cr);
      RoundedRect(cr, -15, -4, 9, 10, 3.5);
      RoundedRect(cr, 6, -4, 9, 10, 3.5);
      cairo_fill(cr);
      cairo_restore(cr);
      // The waves are drawn upright, outside the handset's turned coordinates, so their numbers
      // are multiplied by s again.
      cairo_save(cr);
      cairo_new_path(cr);
      SetColour(cr, ink, 0.85);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 1.6 * s);
      for (int i = 0; i < 2; ++i) {
        // Without a new sub-path, cairo_arc would join the second wave to the end of the first
        // with a straight line. The radii are 9 and 13 units, and both arcs run from 81 to 9
        // degrees above the horizontal, on the right.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 2 * s, cy - 3 * s, (9.0 + 4 * i) * s, -M_PI * 0.45, -M_PI * 0.05);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    case Help::Audience: {
      // Head and shoulders around (x, y), with k as the scale: the head is a circle centred 5 k
      // above y, the body a closed curve resting 8 k below it.
      auto person = [&](double x, double y, double k, double alpha) {
        cairo_new_path(cr);
        SetColour(cr, ink, alpha);
        cairo_arc(cr, x, y - 5 * k, 3.6 * k, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, x - 7 * k, y + 8 * k);
        cairo_curve_to(cr, x - 7 * k, y - 1 * k, x + 7 * k, y - 1 * k, x + 7 * k, y + 8 * k);
        cairo_close_path(cr);
        cairo_fill(cr);
      };
      // The smaller, fainter neighbours go first, so the middle figure overlaps them and stands in
      // front.
      person(cx - 9 * s, cy + 1 * s, 0.8 * s, 0.75);
      person(cx + 9 * s, cy + 1 * s, 0.8 * s, 0.75);
      person(cx, cy + 3 * s, 1.0 * s, 1.0);
      break;
    }
  }
  // Cairo's saved state does not include the path, so it is cleared separately; otherwise
  // leftovers could join the caller's next shape.
  cairo_new_path(cr);
  cairo_restore(cr);
}

namespace {

struct Rung {
  int x, y, spaces;  // where the game draws its marker ">", spaces, "<"
  const char* sum;
};
// Lowest sum first: y falls from 257 to 54 as the index grows. Guaranteed and Ladder pick rungs by
// this index, so the order matters.
constexpr std::array<Rung, 12> kRungs = {{
    {285, 257, 6, "100 zł"},
    {280, 238, 8, "200 zł"},
    {276, 219, 10, "500 zł"},
    {272, 201, 10, "1 000 zł"},
    {267, 182, 12, "2 000 zł"},
    {263, 164, 12, "5 000 zł"},
    {255, 143, 16, "10 000 zł"},
    {251, 125, 17, "25 000 zł"},
    {245, 105, 19, "50 000 zł"},
    {236, 89, 22, "100 000 zł"},
    {222, 71, 25, "1 000 000 zł"},
    {218, 54, 26, "10 000 000 zł"},
}};
// Index 3 is 1 000 zł and index 7 is 25 000 zł; inserting or moving a rung in kRungs means
// changing these numbers too.
constexpr bool Guaranteed(std::size_t rung) { return rung == 3 || rung == 7; }

// Draws the leaning ladder first and the twelve sum fields over it. The fields take their widths
// from the advances of the marker's own characters, so the metrics must belong to the font in
// which the game draws the marker.
void Ladder(Canvas& canvas, const FontMetrics& large) {
  cairo_t* cr = canvas.cr();
  const int open = large.advance['>'], space = large.advance[' '], close = large.advance['<'];
  // The marker's ink decides where the rung's middle is.
  const double inkMiddle = (large.inkTop['>'] + large.inkBottom['>']) / 2.0 - large.baseline;
  // Adds the ink's offset from the baseline, then half a pixel to reach the centre of that row.
  // With ink in rows 5 to 15 and the baseline at 16, the offset is -6, and the lowest rung's
  // middle is 257 - 6 + 0.5 = 251.5.
  auto middle = [&](std::size_t i) { return kRungs[i].y + inkMiddle + 0.5; };
  // A leaning ladder whose steps meet the lower ten sums.
  {
    // The right rail keeps 16 pixels left of the first and tenth markers, so it leans from x = 269
    // at the foot to 220 at the top.
    const double xb = kRungs[0].x - 16, yb = middle(0) + 14, xt = kRungs[9].x - 16, yt = middle(9) - 8;
    // Interpolates the right rail's x at height y; an offset of 34 gives the left rail, parallel
    // to it.
    auto railX = [&](double y, double offset) { return xb + (xt - xb) * (y - yb) / (yt - yb) - offset; };
    auto draw = [&](cairo_t* c, double width) {
      cairo_new_path(c);
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(c, width);
      for (const double offset : {0.0, 34.0}) {
        cairo_move_to(c, railX(yb, offset), yb);
        cairo_line_to(c, railX(yt, offset), yt);
      }
      cairo_stroke(c);
      // Cairo reads the line width when it strokes, so the rails must be stroked before the width
      // shrinks for the steps.
      cairo_set_line_width(c, width * 0.7);
      for (std::size_t i = 0; i < 10; ++i) {
        cairo_move_to(c, railX(middle(i), 34), middle(i));
        cairo_line_to(c, railX(middle(i), 0), middle(i));
      }
      cairo_stroke(c);
    };
    // The same drawing serves twice: wide and blurred for the glow here, then narrower and sharp
    // with the gradient.
    Glow(canvas, 6, 0.6, [&](cairo_t* g) {
      SetColour(g, Hex(0xC07A20));
      draw(g, 4);
    });
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, yb, 0, yt);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.75, 0.50, 0.12, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.92, 0.62, 0.8);
    cairo_set_source(cr, p);
    draw(cr, 3);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  for (std::size_t i = 0; i < kRungs.size(); ++i) {
    const Rung& r = kRungs[i];
    const double mid = middle(i);
    // Covers the whole marker and 2 pixels more on either side. With brackets 10 wide and spaces 5
    // wide, the lowest rung runs from 283 to 285 + 10 + 30 + 10 + 2 = 337.
    const double left = r.x - 2, right = r.x + open + r.spaces * space + close + 2;
    // The top sum is gold as well, though Guaranteed does not name it.
    const bool gold = Guaranteed(i) || i == 11;
    auto pill = [&](cairo_t* c) { RoundedRect(c, left, mid - 7.5, right - left, 15, 7.5); };
    if (gold) {
      Glow(canvas, 5, 0.7, [&](cairo_t* g) {
        SetColour(g, Hex(0xD08A20));
        pill(g);
        cairo_set_line_width(g, 3);
        cairo_stroke(g);
      });
    }
    style::TextWell(cr, pill, gold ? style::kGold : Hex(0x5F76C8), gold ? 0.95 : 0.7);
    // The sum, centred inside the brackets.
    const double inner0 = r.x + open, inner1 = r.x + open + r.spaces * space;
    // Shrinks in steps of 0.5 until the sum fits with 5 pixels to spare. At size 8 the loop stops
    // whether it fits or not, so a longer sum in kRungs may need more spaces.
    double size = 13;
    SetFace(cr, Face::SansBold, size);
    while (TextWidth(cr, r.sum) > inner1 - inner0 - 5 && size > 8) SetFace(cr, Face::SansBold, size -= 0.5);
    SetColour(cr, gold ? style::kGold : Hex(0xDCE6FF));
    TextCentred(cr, (inner0 + inner1) / 2, mid + 4.6, r.sum);
  }
}

}  // namespace

// Paints from back to front, since the backdrop overwrites the whole canvas and later shapes cover
// earlier ones. Fields for running text are placed through the metrics: large for the name and the
// ladder, small for the question.
void GamePicture(Canvas& canvas, const FontMetrics& large, const FontMetrics& small) {
  Backdrop(canvas);
  cairo_t* cr = canvas.cr();
  WordMark(canvas, 100, 250, 40, 0.6);
  // Only the first entry names its type; the braces after it take the same one.
  for (const auto& [x, y, s] : {std::array<double, 3>{40, 110, 6}, {190, 250, 5}, {620, 290, 6}, {420, 280, 4}}) {
    style::Sparkle(canvas, x, y, s, 0.7);
  }

  // The player's name, top left.
  SetFace(cr, Face::SansBold, 10);
  SetColour(cr, style::kGold, 0.9);
  TextSpaced(cr, 60, 17, "GRACZ", 3);
  // 46 is the baseline of the name; Top and Bottom turn it into the rows its cell covers, and the
  // field adds 4 pixels above and below.
  const int nameTop = large.Top(46), nameBottom = large.Bottom(46);
  style::TextWell(
      cr, [&](cairo_t* c) { Lozenge(c, 24, nameTop - 4, 196, nameBottom + 4, 10); }, style::kGold);

  // The helps, top right: icons inside their boxes.
  HelpIcon(canvas, Help::Halve, 472, 38.5, 21);
  HelpIcon(canvas, Help::Friend, 537, 38.5, 21);
  HelpIcon(canvas, Help::Audience, 601, 38.5, 21);

  Ladder(canvas, large);

  // Where the friend's and the audience's boxes appear (bars reach up to 130).
  RoundedRect(cr, 433.5, 123.5, 173, 143, 8);
  SetColour(cr, Hex(0x04061A), 0.9);
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x4A5CA8), 0.6);
  // The box has its edges at half pixels, so a line one pixel wide fills whole pixels and stays
  // crisp.
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SetFace(cr, Face::SerifBoldItalic, 80);
  SetColour(cr, Hex(0x2A3A8A), 0.35);
  TextCentred(cr, 520, 228, "?");

  // The question and the four answers, on gold rails across the screen.
  Rule(cr, 0, 640, 329, 0.7);
  Rule(cr, 0, 640, 398, 0.6);
  Rule(cr, 0, 640, 447, 0.6);
  // The question has two lines, with baselines at 323 and 346: the top comes from the first and
  // the bottom from the second.
  const int qTop = small.Top(323), qBottom = small.Bottom(346);
  style::Panel(
      cr, [&](cairo_t* c) { Lozenge(c, 44, qTop - 10.5, 596, qBottom + 10.5, 16); }, qTop - 10, qBottom + 10);
  cairo_save(cr);
  // A second, darker shape inside the panel flattens its gradient and sheen where the white text
  // lands, while the rim stays visible.
  Lozenge(cr, 46, qTop - 7, 594, qBottom + 7, 14);
  SetColour(cr, Hex(0x04071E), 0.75);
  cairo_fill(cr);
  cairo_restore(cr);

  // One answer box: its letter stands 21 pixels left of textX and shares the baseline with the
  // answer's text.
  struct Answer {
    const char* letter;
    double x0, x1, y0, y1;  // the hit box
    double textX, baseline;
  };
  const Answer answers[] = {{"A:", 63, 289, 382, 415, 65, 403},
                            {"B:", 341, 569, 382, 415, 345, 403},
                            {"C:", 63, 289, 430, 465, 65, 450},
                            {"D:", 341, 569, 430, 465, 345, 450}};
  for (const Answer& a : answers) {
    const double letterX = a.textX - 21;
    // The left edge follows the letter and not the hit box: for A it is 65 - 21 - 1 = 43, while x0
    // is 63. The other three sides follow the hit box.
    style::Panel(
        cr, [&](cairo_t* c) { Lozenge(c, letterX - 1, a.y0 + 0.5, a.x1, a.y1 + 0.5, 11); }, a.y0, a.y1);
    cairo_save(cr);
    Lozenge(cr, letterX + 1, a.y0 + 3, a.x1 - 1, a.y1 - 2, 9);
    SetColour(cr, Hex(0x04071E), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    SetFace(cr, Face::SansBold, 15);
    SetColour(cr, style::kGold);
    TextAt(cr, letterX, a.baseline, a.letter);
  }
}

// Rays and sparkles come first, so that the headings and the plaque stay clear on top of them.
void PrizePicture(Canvas& canvas, const FontMetrics& large) {
  Backdrop(canvas);
  cairo_t* cr = canvas.cr();
  // Rays of light behind the plaque.
  for (int i = 0; i < 16; ++i) {
    // Sixteen rays, 22.5 degrees apart. Each starts as a point on an ellipse of 150 by 70 around
    // (305, 234), behind the plaque's surroundings, and is about 42 pixels wide at a distance of
    // 420.
    const double a = i * M_PI / 8 + 0.1;
    // Each ray is a glow of its own, so light adds up where neighbours overlap.
    Glow(canvas, 10, 0.22, [&](cairo_t* g) {
      SetColour(g, Hex(0xE0A040));
      cairo_move_to(g, 305 + 150 * std::cos(a), 234 + 70 * std::sin(a));
      cairo_line_to(g, 305 + 420 * std::cos(a - 0.05), 234 + 420 * std::sin(a - 0.05));
      cairo_line_to(g, 305 + 420 * std::cos(a + 0.05), 234 + 420 * std::sin(a + 0.05));
      cairo_close_path(g);
      cairo_fill(g);
    });
  }
  for (const auto& [x, y, s] : {std::array<double, 3>{90, 120, 10},
                                {560, 100, 12},
                                {120, 380, 8},
                                {530, 370, 9},
                                {450, 170, 5},
                                {170, 300, 5},
                                {600, 250, 6},
                                {40, 240, 6}}) {
    style::Sparkle(canvas, x, y, s);
  }
  WordMark(canvas, 320, 70, 48, 0.7);
  SetFace(cr, Face::SansBold, 34);
  SetColour(cr, Hex(0xF4F6FF));
  TextCentred(cr, 320, 142, "Koniec gry!");
  SetFace(cr, Face::Sans, 18);
  SetColour(cr, style::kGoldLight);
  TextSpaced(cr, 312, 190, "TWOJA WYGRANA", 4);

  // The plaque where the game writes the sum at (240, 240).
  const int top = large.Top(240), bottom = large.Bottom(240);
  // Strokes the same outline that the panel fills next; change both together, or the light no
  // longer follows the rim.
  Glow(canvas, 8, 0.9, [&](cairo_t* g) {
    SetColour(g, Hex(0xE09A30));
    Lozenge(g, 214, top - 11, 398, bottom + 11, 18);
    cairo_set_line_width(g, 4);
    cairo_stroke(g);
  });
  style::Panel(
      cr, [&](cairo_t* c) { Lozenge(c, 214, top - 11, 398, bottom + 11, 18); }, top - 11, bottom + 11, 2.5);
  cairo_save(cr);
  // Lies 4 pixels inside the plaque and is almost opaque, which gives the game's white sum a dark
  // ground.
  Lozenge(cr, 218, top - 7, 394, bottom + 7, 15);
  SetColour(cr, Hex(0x03051A), 0.92);
  cairo_fill(cr);
  cairo_restore(cr);

  SetFace(cr, Face::Sans, 15);
  SetColour(cr, Hex(0xAFC0F0));
  TextCentred(cr, 320, 330, "Gratulujemy udziału w grze.");
  SetFace(cr, Face::SansBoldItalic, 15);
  SetColour(cr, Hex(0x8FA3E0));
  TextCentred(cr, 320, 448, "Kliknij, aby wrócić do menu");
}

}  // namespace artwork
