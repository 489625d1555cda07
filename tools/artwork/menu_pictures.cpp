// The main menu's background and its button sheet.
//
// The game lights a button by copying its highlighted image out of the sheet
// and un-lights it by copying its normal image, and both the drawn places and
// the sheet places of neighbouring buttons overlap. So every row that two
// images share (on screen or in the sheet) shows only the plain backdrop, the
// backdrop does not change from row to row inside those bands, and each
// button's plate and glow stay in the rows that are its own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "artwork.h"

namespace artwork {
namespace {

constexpr int kDrawnX = 192, kButtonW = 244, kButtonH = 72;
constexpr int kSheetNormalX = 47, kSheetLitX = 325;

struct Button {
  int sheetNormalY, sheetLitY, drawnY;
  int plateTop;       // the plate's 37 rows lie inside the button's own rows
  const char* label;  // empty: the plate that does nothing
};
constexpr int kPlateH = 37;
constexpr std::array<Button, 5> kButtons = {{
    {0, 0, 128, 143, "Nowa gra"},
    {70, 72, 192, 208, ""},
    {135, 141, 260, 273, "Najlepsze wyniki"},
    {191, 215, 317, 338, "Informacje"},
    {267, 287, 385, 403, "Koniec"},
}};

// Rows of the button column that must look alike: where drawn rectangles
// overlap, and where one sheet row serves two buttons (for example sheet rows
// 135–141 are rows 257–263 of button 2 and rows 260–266 of button 3).
struct Band {
  int first, last;
};
constexpr std::array<Band, 4> kBands = {{{192, 199}, {257, 266}, {316, 332}, {385, 388}}};

int BandOf(int y) {
  for (std::size_t i = 0; i < kBands.size(); ++i) {
    if (y >= kBands[i].first && y <= kBands[i].last) return int(i);
  }
  return -1;
}

// The rows a button may draw in: its drawn rows outside every band.
std::pair<int, int> OwnRows(const Button& b) {
  int first = b.drawnY, last = b.drawnY + kButtonH - 1;
  while (BandOf(first) >= 0) ++first;
  while (BandOf(last) >= 0) --last;
  return {first, last};
}

// The backdrop's rows advance evenly except inside a band, where they stand still.
std::array<double, kHeight> WarpedRows() {
  std::array<double, kHeight> rows{};
  int still = 0;
  for (int y = 1; y < kHeight; ++y) still += BandOf(y) >= 0 && BandOf(y) == BandOf(y - 1);
  const double step = double(kHeight - 1) / double(kHeight - 1 - still);
  for (int y = 1; y < kHeight; ++y) {
    const bool stands = BandOf(y) >= 0 && BandOf(y) == BandOf(y - 1);
    rows[std::size_t(y)] = rows[std::size_t(y) - 1] + (stands ? 0 : step);
  }
  return rows;
}

void Base(Canvas& canvas) {
  const auto rows = WarpedRows();
  canvas.Field([&](int x, int y) { return style::Stage(x, rows[std::size_t(y)]); },
               [](int y) { return BandOf(y) >= 0 ? 1000 + BandOf(y) : y; });
  // Ornaments stay clear of the button column below the title.
  LadderArt(canvas, 40, 104, 470, 92, 134, 150, 9, 0.45);
  LadderArt(canvas, 600, 536, 470, 548, 506, 150, 9, 0.45);
  WordMark(canvas, 320, 92, 74);
  cairo_t* cr = canvas.cr();
  SetFace(cr, Face::SansBold, 13);
  SetColour(cr, Hex(0xAFC0F0));
  TextSpaced(cr, 320, 116, "TELETURNIEJ WIEDZY", 4);
  for (const auto& [x, y, s] : {std::array<double, 3>{70, 60, 8},
                                {572, 46, 10},
                                {160, 110, 5},
                                {486, 118, 6},
                                {60, 420, 6},
                                {590, 400, 7},
                                {168, 300, 4},
                                {470, 250, 4}}) {
    style::Sparkle(canvas, x, y, s, 0.8);
  }
}

enum class Look { Normal, Lit };

void PlatePath(cairo_t* cr, const Button& b) {
  Lozenge(cr, 216, b.plateTop + 0.5, 411, b.plateTop + kPlateH - 0.5, 13);
}

// A button's label over a soft copy of itself, one pixel down (and
// shadowRight to the right), so it reads on the plate.
void Label(cairo_t* cr, double top, std::string_view label, Rgb shadow, double shadowAlpha, Rgb ink,
           double shadowRight) {
  SetFace(cr, Face::SansBold, 20);
  SetColour(cr, shadow, shadowAlpha);
  TextCentred(cr, 313 + shadowRight, top + 26, label);
  SetColour(cr, ink);
  TextCentred(cr, 313, top + 25, label);
}

void DrawPlate(Canvas& canvas, const Button& b, Look look) {
  cairo_t* cr = canvas.cr();
  const auto [first, last] = OwnRows(b);
  const bool empty = *b.label == '\0';
  const double top = b.plateTop, bottom = b.plateTop + kPlateH;
  cairo_save(cr);
  cairo_rectangle(cr, kDrawnX, first, kButtonW, last - first + 1);
  cairo_clip(cr);
  if (look == Look::Normal) {
    style::Panel(
        cr, [&](cairo_t* c) { PlatePath(c, b); }, top, bottom, 2.0, empty ? 0.35 : 1.0);
    if (!empty) Label(cr, top, b.label, Hex(0x000000), 0.6, Hex(0xF2F5FF), 1);
  }
  cairo_restore(cr);
  if (look == Look::Normal) return;

  // Lit: warm light spills around the plate, which turns to gold.
  Canvas glow;
  glow.Copy(canvas, 0, 0, kWidth, kHeight, 0, 0);
  Glow(glow, 5, empty ? 0.55 : 1.1, [&](cairo_t* g) {
    SetColour(g, empty ? Hex(0x6C84D8) : Hex(0xFFB640));
    PlatePath(g, b);
    cairo_set_line_width(g, 4);
    cairo_stroke(g);
  });
  canvas.Copy(glow, kDrawnX, first, kButtonW, last - first + 1, kDrawnX, first);
  cairo_save(cr);
  cairo_rectangle(cr, kDrawnX, first, kButtonW, last - first + 1);
  cairo_clip(cr);
  PlatePath(cr, b);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
  if (empty) {
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.20, 0.25, 0.48);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.08, 0.10, 0.26);
  } else {
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.00, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(fill, 0.48, 0.98, 0.76, 0.26);
    cairo_pattern_add_color_stop_rgb(fill, 0.52, 0.90, 0.62, 0.12);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.99, 0.80, 0.32);
  }
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  SetColour(cr, empty ? Hex(0xA8B8F0) : Hex(0xFFF6D8));
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  if (!empty) Label(cr, top, b.label, Hex(0xFFF8E0), 0.5, Hex(0x1A1050), 0);
  cairo_restore(cr);
}

// The sheet, with every pixel a copy writes checked against what an earlier
// copy wrote there: images that share sheet rows must agree on them.
class Sheet {
 public:
  explicit Sheet(Canvas& canvas) : canvas_(canvas), written_(std::size_t(kWidth) * kHeight) {}
  void Put(const Canvas& from, int sx, int sy, int dx, int dy) {
    for (int y = 0; y < kButtonH; ++y) {
      for (int x = 0; x < kButtonW; ++x) {
        const std::size_t at = std::size_t(dy + y) * kWidth + std::size_t(dx + x);
        const std::uint32_t pixel = from.Pixel(sx + x, sy + y);
        if (written_[at] && canvas_.Pixel(dx + x, dy + y) != pixel) {
          throw std::runtime_error("sheet images disagree at (" + std::to_string(dx + x) + ", " +
                                   std::to_string(dy + y) + ")");
        }
        written_[at] = true;
      }
      canvas_.Copy(from, sx, sy + y, kButtonW, 1, dx, dy + y);
    }
  }

 private:
  Canvas& canvas_;
  std::vector<bool> written_;
};

// Lights buttons in every order the highlight update can, copying as the menu
// copies, and insists the screen is exactly the background with one lit button.
void CheckHighlightPasses(const Canvas& background, const Canvas& sheet) {
  auto litScreen = [&](int n, Canvas& screen) {
    screen.Copy(background, 0, 0, kWidth, kHeight, 0, 0);
    screen.Copy(sheet, kSheetLitX, kButtons[std::size_t(n)].sheetLitY, kButtonW, kButtonH, kDrawnX,
                kButtons[std::size_t(n)].drawnY);
  };
  for (int a = 0; a < 5; ++a) {
    for (int b = 0; b < 5; ++b) {
      if (a == b) continue;
      Canvas screen, expected;
      litScreen(a, screen);
      const Button& lit = kButtons[std::size_t(b)];
      const Button& unlit = kButtons[std::size_t(a)];
      screen.Copy(sheet, kSheetLitX, lit.sheetLitY, kButtonW, kButtonH, kDrawnX, lit.drawnY);
      screen.Copy(sheet, kSheetNormalX, unlit.sheetNormalY, kButtonW, kButtonH, kDrawnX, unlit.drawnY);
      litScreen(b, expected);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if (screen.Pixel(x, y) != expected.Pixel(x, y)) {
            throw std::runtime_error("lighting button " + std::to_string(b + 1) + " after " + std::to_string(a + 1) +
                                     " leaves a wrong pixel at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
          }
        }
      }
    }
  }
}

}  // namespace

void MenuPictures(Canvas& background, Canvas& sheet) {
  Canvas base;
  Base(base);
  background.Copy(base, 0, 0, kWidth, kHeight, 0, 0);
  for (const Button& b : kButtons) DrawPlate(background, b, Look::Normal);

  std::vector<std::unique_ptr<Canvas>> lit;
  for (const Button& b : kButtons) {
    lit.push_back(std::make_unique<Canvas>());
    lit.back()->Copy(background, 0, 0, kWidth, kHeight, 0, 0);
    DrawPlate(*lit.back(), b, Look::Lit);
  }

  // Around the images the sheet continues their pictures, so no hard edge
  // sits next to them for the JPEG coder to ring on.
  auto nearest = [](int y, bool litColumn) {
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
      const int top = litColumn ? kButtons[i].sheetLitY : kButtons[i].sheetNormalY;
      const int d = y < top ? top - y : y > top + kButtonH - 1 ? y - top - kButtonH + 1 : 0;
      if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
  };
  sheet.Field([&](int x, int y) {
    const bool litColumn = x >= 308;
    const std::size_t i = nearest(y, litColumn);
    const Button& b = kButtons[i];
    const Canvas& from = litColumn ? *lit[i] : background;
    const int sx = std::clamp(x - (litColumn ? kSheetLitX : kSheetNormalX) + kDrawnX, 0, kWidth - 1);
    const int sy = std::clamp(y - (litColumn ? b.sheetLitY : b.sheetNormalY) + b.drawnY, 0, kHeight - 1);
    const std::uint32_t p = from.Pixel(sx, sy);
    return Rgb{((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0};
  });
  Sheet checked(sheet);
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const Button& b = kButtons[i];
    checked.Put(background, kDrawnX, b.drawnY, kSheetNormalX, b.sheetNormalY);
    checked.Put(*lit[i], kDrawnX, b.drawnY, kSheetLitX, b.sheetLitY);
  }
  CheckHighlightPasses(background, sheet);
}

}  // namespace artwork
