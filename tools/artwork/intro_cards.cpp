/*
 * Paints three full-canvas cards, two for studios and one for the title, and supplies the
 * backdrop, gold rule and word mark that the game and prize pictures use too. Each card begins
 * with a Field that rewrites every pixel, so that step must come first; glows, shapes and texts
 * then go on from back to front. A shape such as the quill is described once in a lambda and drawn
 * twice, blurred for its light and then sharp. Font and colour stay set on the canvas's context
 * from one step to the next, except where a save and restore enclose them.
 */
#include <cmath>
#include <tuple>

#include "artwork.h"

namespace artwork {

// Wipes whatever the canvas held, so it has to run before any other drawing. The colour depends on
// the point alone, which makes the result the same in each picture.
void Backdrop(Canvas& canvas) {
  canvas.Field([](int x, int y) { return style::Stage(x, y); });
}

// A thin gold line, invisible at both ends and strongest halfway: from 0 to 640 it reaches alpha
// at x = 320. Its top edge is y and it is 1.5 pixels thick.
void Rule(cairo_t* cr, double x0, double x1, double y, double alpha) {
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgb g = style::kGold;
  cairo_pattern_add_color_stop_rgba(p, 0, g.r, g.g, g.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, g.r, g.g, g.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, g.r, g.g, g.b, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x0, y, x1 - x0, 1.5);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Centres the name on cx with its baseline at y. The glow, the dark outline and the gradient fill
// share one x, measured once, so they line up exactly; a glow of 0 skips the blurred layer.
void WordMark(Canvas& canvas, double cx, double y, double size, double glow) {
  cairo_t* cr = canvas.cr();
  SetFace(cr, Face::SerifBoldItalic, size);
  const double w = TextWidth(cr, "Drabina");
  const double x = cx - w / 2;
  if (glow > 0) {
    Glow(canvas, size * 0.22, 0.9 * glow, [&](cairo_t* g) {
      // The layer is drawn through its own context, so the font must be set again here.
      SetFace(g, Face::SerifBoldItalic, size);
      SetColour(g, Hex(0xE0902A));
      TextAt(g, x, y, "Drabina");
    });
  }
  cairo_save(cr);
  TextPath(cr, x, y, "Drabina");
  // The outline grows with the letters but never gets thinner than 2 pixels: size 112 gives 6.72,
  // and sizes below about 33 get the minimum.
  cairo_set_line_width(cr, std::max(2.0, size * 0.06));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, Hex(0x2A1204), 0.85);
  // Stroking before filling lets the fill cover the inner half of the outline, so the letters keep
  // their full weight.
  cairo_stroke_preserve(cr);
  // Spans the letters from above the baseline to just below it. The quick drop from light to dark
  // gold between 0.45 and 0.55 gives the look of polished metal.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y + size * 0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.82);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 0.98, 0.80, 0.33);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.80, 0.52, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.78, 0.35);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Draws a ladder between two slanting rails, given by their x at the foot (yb) and at the top
// (yt), with the rungs spread evenly between them.
void LadderArt(Canvas& canvas, double x0b, double x1b, double yb, double x0t, double x1t, double yt, int rungs,
               double alpha) {
  auto draw = [&](cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0b, yb);
    cairo_line_to(cr, x0t, yt);
    cairo_move_to(cr, x1b, yb);
    cairo_line_to(cr, x1t, yt);
    // The rails are stroked here because the rungs use a thinner line, and a stroke takes the
    // width in force at that moment.
    cairo_stroke(cr);
    for (int i = 0; i < rungs; ++i) {
      // The half step keeps rungs off the rail ends. With 12 rungs from y = 470 to 40, the first
      // has t = 1/24 and lies at about 452.
      const double t = (i + 0.5) / rungs;
      const double y = yb + (yt - yb) * t;
      const double a = x0b + (x0t - x0b) * t, b = x1b + (x1t - x1b) * t;
      cairo_move_to(cr, a, y);
      cairo_line_to(cr, b, y);
    }
    cairo_set_line_width(cr, width * 0.75);
    cairo_stroke(cr);
  };
  Glow(canvas, 6, 0.7 * alpha, [&](cairo_t* cr) {
    SetColour(cr, Hex(0xC07A20));
    draw(cr, 4);
  });
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // Runs from dark gold at the foot to pale gold at the top, over rails and rungs alike.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, yb, 0, yt);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.75, 0.50, 0.12, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.92, 0.62, alpha);
  cairo_set_source(cr, p);
  draw(cr, 3);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void VornelCard(Canvas& canvas) {
  canvas.Field([](int x, int y) {
    const double dx = (x - 320) / 360.0, dy = (y - 220) / 300.0;
    // The distance is 0 at (320, 220) and 1 on an ellipse with radii 360 and 300. Smooth clamps
    // it, so the corners beyond the ellipse have the plain dark colour.
    const double d = std::sqrt(dx * dx + dy * dy);
    return Mix(Hex(0x16204E), Hex(0x02030A), Smooth(d));
  });
  cairo_t* cr = canvas.cr();
  const double cx = 320, cy = 190;
  // The studio's emblem: a V cut into a gold ring.
  Glow(canvas, 14, 0.8, [&](cairo_t* g) {
    SetColour(g, Hex(0x4A90FF));
    cairo_set_line_width(g, 8);
    cairo_arc(g, cx, cy, 78, 0, 2 * M_PI);
    cairo_stroke(g);
  });
  cairo_save(cr);
  cairo_set_line_width(cr, 5);
  cairo_pattern_t* ring = cairo_pattern_create_linear(cx - 80, cy - 80, cx + 80, cy + 80);
  cairo_pattern_add_color_stop_rgb(ring, 0, 0.85, 0.93, 1.0);
  cairo_pattern_add_color_stop_rgb(ring, 1, 0.30, 0.52, 0.95);
  cairo_set_source(cr, ring);
  cairo_arc(cr, cx, cy, 78, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.5);
  // The stroke above has emptied the path, so this inner ring starts afresh and no line joins the
  // two circles.
  cairo_arc(cr, cx, cy, 68, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_pattern_destroy(ring);
  // Seven corners of the V, relative to the ring's centre. The farthest lie about 59 pixels out,
  // inside the inner ring of radius 68; larger offsets would run into it.
  cairo_move_to(cr, cx - 44, cy - 40);
  cairo_line_to(cr, cx - 20, cy - 40);
  cairo_line_to(cr, cx, cy + 14);
  cairo_line_to(cr, cx + 20, cy - 40);
  cairo_line_to(cr, cx + 44, cy - 40);
  cairo_line_to(cr, cx + 8, cy + 46);
  cairo_line_to(cr, cx - 8, cy + 46);
  cairo_close_path(cr);
  cairo_pattern_t* v = cairo_pattern_create_linear(0, cy - 40, 0, cy + 46);
  cairo_pattern_add_color_stop_rgb(v, 0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(v, 1, 0.45, 0.66, 1.0);
  cairo_set_source(cr, v);
  cairo_fill(cr);
  cairo_pattern_destroy(v);
  cairo_restore(cr);

  SetFace(cr, Face::SansBold, 46);
  SetColour(cr, Hex(0xEAF2FF));
  TextSpaced(cr, cx, 340, "VORNEL", 14);
  SetFace(cr, Face::Sans, 15);
  SetColour(cr, Hex(0x8FA8D8));
  TextSpaced(cr, cx, 372, "STUDIO GIER", 6);
  Rule(cr, 200, 440, 388, 0.6);
  SetFace(cr, Face::SansBoldItalic, 17);
  SetColour(cr, Hex(0xB8C8E8));
  TextCentred(cr, cx, 430, "przedstawia");
}

void QuillmarshCard(Canvas& canvas) {
  canvas.Field([](int x, int y) {
    const double dx = (x - 320) / 380.0, dy = (y - 230) / 300.0;
    const double d = std::sqrt(dx * dx + dy * dy);
    Rgb c = Mix(Hex(0x2A1450), Hex(0x07030F), Smooth(d));
    // A band of mist, strongest at y = 300 and gone 60 pixels above and below. At y = 330 it is
    // half of 0.35, or 0.175, before the next line fades it towards the sides as well.
    const double mist = Smooth(1 - std::abs(y - 300) / 60.0) * 0.35;
    return Mix(c, Hex(0x3E2A70), mist * Smooth(1 - std::abs(x - 320) / 330.0));
  });
  cairo_t* cr = canvas.cr();
  // Reeds of the marsh, dark against the mist.
  cairo_save(cr);
  for (int i = 0; i < 26; ++i) {
    // Sines of the index scatter the reeds, their heights and their lean without a random
    // generator, so each run draws the same marsh.
    const double x = 150 + i * 13.5 + 6 * std::sin(i * 2.3);
    const double h = 60 + 40 * std::fabs(std::sin(i * 1.7));
    const double lean = 10 * std::sin(i * 0.9);
    cairo_move_to(cr, x, 330);
    cairo_curve_to(cr, x + lean * 0.2, 330 - h * 0.5, x + lean * 0.7, 330 - h * 0.8, x + lean, 330 - h);
    SetColour(cr, Hex(0x120822), 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Every fourth reed, starting with the second, carries a head at its tip, filled in the colour
    // just set for the stem.
    if (i % 4 == 1) {
      RoundedRect(cr, x + lean - 2.5, 330 - h - 4, 5, 16, 2.5);
      cairo_fill(cr);
    }
  }
  SetColour(cr, Hex(0x120822), 0.95);
  // The strip of ground covers the feet of the reeds, which all stand at y = 330; it must follow
  // them.
  cairo_rectangle(cr, 130, 328, 380, 4);
  cairo_fill(cr);
  cairo_restore(cr);
  // The quill over the marsh.
  auto quill = [](cairo_t* g) {
    // Only builds the closed outline, so the glow and the sharp drawing can each choose their own
    // paint.
    cairo_move_to(g, 262, 312);
    cairo_curve_to(g, 300, 250, 350, 170, 420, 110);
    cairo_curve_to(g, 400, 170, 360, 240, 268, 312);
    cairo_close_path(g);
  };
  Glow(canvas, 12, 0.9, [&](cairo_t* g) {
    SetColour(g, Hex(0xC9A0FF));
    quill(g);
    cairo_fill(g);
  });
  cairo_save(cr);
  quill(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(262, 312, 420, 110);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.62, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.98, 1.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 1; i < 12; ++i) {
    const double t = i / 12.0;
    // Steps along the straight line between the quill's ends to place eleven barbs. Halfway, at t
    // = 0.5, a barb runs from (341.5, 212) to (342.5, 215).
    const double sx = 265 + (418 - 265) * t, sy = 312 + (112 - 312) * t;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx - 6 + 14 * t, sy + 4 - 2 * t);
  }
  SetColour(cr, Hex(0x5B3C90), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, 265, 312);
  cairo_curve_to(cr, 320, 240, 370, 170, 418, 112);
  SetColour(cr, Hex(0x3A2060), 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);

  SetFace(cr, Face::Sans, 15);
  SetColour(cr, Hex(0xA994CF));
  TextSpaced(cr, 320, 372, "PRODUKCJA", 6);
  // This font serves the sharp name drawn after the glow; both use the same size and place, so the
  // light sits right behind the letters.
  SetFace(cr, Face::SerifBoldItalic, 54);
  Glow(canvas, 10, 0.6, [&](cairo_t* g) {
    SetFace(g, Face::SerifBoldItalic, 54);
    SetColour(g, Hex(0x9C6CFF));
    TextCentred(g, 320, 428, "Quillmarsh");
  });
  SetColour(cr, Hex(0xF4EEFF));
  TextCentred(cr, 320, 428, "Quillmarsh");
}

void TitleCard(Canvas& canvas) {
  Backdrop(canvas);
  cairo_t* cr = canvas.cr();
  // Beams of light fanning up from the floor.
  for (int i = 0; i < 7; ++i) {
    // Seven beams 0.28 radians apart, the middle one pointing straight up. They start at y = 520,
    // which is 40 pixels below the canvas, so their common point stays out of sight.
    const double a = -M_PI / 2 + (i - 3) * 0.28;
    Glow(canvas, 18, 0.18, [&](cairo_t* g) {
      SetColour(g, Hex(0x7A8CFF));
      cairo_move_to(g, 320, 520);
      cairo_line_to(g, 320 + 700 * std::cos(a - 0.05), 520 + 700 * std::sin(a - 0.05));
      cairo_line_to(g, 320 + 700 * std::cos(a + 0.05), 520 + 700 * std::sin(a + 0.05));
      cairo_close_path(g);
      cairo_fill(g);
    });
  }
  // Narrows from 140 pixels at the foot to 56 at the top. It is half transparent and drawn before
  // the word mark, so it stays behind the title.
  LadderArt(canvas, 250, 390, 470, 292, 348, 40, 12, 0.55);
  WordMark(canvas, 320, 250, 112);
  SetFace(cr, Face::SansBold, 20);
  SetColour(cr, Hex(0xDDE6FF));
  TextSpaced(cr, 320, 300, "TELETURNIEJ WIEDZY", 5);
  Rule(cr, 150, 490, 318, 0.8);
  SetFace(cr, Face::Sans, 16);
  SetColour(cr, style::kGoldLight);
  TextCentred(cr, 320, 350, "12 pytań  •  3 pomoce  •  10 000 000 zł");
  for (const auto& [x, y, s] : {std::tuple{96.0, 92.0, 9.0},
                                {548.0, 70.0, 12.0},
                                {140.0, 380.0, 7.0},
                                {512.0, 408.0, 8.0},
                                {580.0, 250.0, 6.0},
                                {60.0, 230.0, 6.0}}) {
    style::Sparkle(canvas, x, y, s);
  }
}

}  // namespace artwork
