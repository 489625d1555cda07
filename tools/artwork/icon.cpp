// drabina-icon [folder] — the game's icon: a gold ladder climbing a navy
// tile with a gold rim, and a star over its top rung. Drawn as vectors, so
// one drawing gives the scalable SVG and every PNG size of the hicolor
// theme. Thick strokes and few rungs keep the ladder clear at 16 px.
// The web page's icons go to web/: 192 and 512 pixels, and a maskable one
// whose navy fills the square, since a phone cuts it to its own shape.
#include <cairo-svg.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"

namespace {

using namespace artwork;

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Fills the current path with the navy gradient and keeps the path.
void FillNavy(cairo_t* cr) {
  cairo_pattern_t* tile = cairo_pattern_create_linear(0, 8, 0, 248);
  cairo_pattern_add_color_stop_rgb(tile, 0, style::kPanelTop.r, style::kPanelTop.g, style::kPanelTop.b);
  cairo_pattern_add_color_stop_rgb(tile, 1, style::kPanelBottom.r, style::kPanelBottom.g, style::kPanelBottom.b);
  cairo_set_source(cr, tile);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(tile);
}

// Rails narrowing upwards, four rungs, and the star.
void DrawLadder(cairo_t* cr) {
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 230, 0, 70);
  cairo_pattern_add_color_stop_rgb(gold, 0, style::kGoldDeep.r, style::kGoldDeep.g, style::kGoldDeep.b);
  cairo_pattern_add_color_stop_rgb(gold, 0.5, style::kGold.r, style::kGold.g, style::kGold.b);
  cairo_pattern_add_color_stop_rgb(gold, 1, style::kGoldLight.r, style::kGoldLight.g, style::kGoldLight.b);
  cairo_set_source(cr, gold);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 20);
  cairo_move_to(cr, 72, 226);
  cairo_line_to(cr, 100, 84);
  cairo_move_to(cr, 184, 226);
  cairo_line_to(cr, 156, 84);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 16);
  for (int rung = 0; rung < 4; ++rung) {
    const double y = 196 - rung * 34.0;
    const double inset = (226 - y) * 28.0 / 142.0;
    cairo_move_to(cr, 72 + inset, y);
    cairo_line_to(cr, 184 - inset, y);
  }
  cairo_stroke(cr);
  cairo_pattern_destroy(gold);

  Star(cr, 128, 50, 34, 14, 5, -M_PI / 2);
  SetColour(cr, style::kGoldLight);
  cairo_fill(cr);
}

// On a 256-unit square.
void DrawIcon(cairo_t* cr) {
  RoundedRect(cr, 8, 8, 240, 240, 44);
  FillNavy(cr);
  SetColour(cr, style::kGold);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  DrawLadder(cr);
}

// The ladder inside the circle of 80 % of the square that every mask keeps.
void DrawMaskableIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 256, 256);
  FillNavy(cr);
  cairo_new_path(cr);
  cairo_translate(cr, 128, 128);
  cairo_scale(cr, 0.8, 0.8);
  cairo_translate(cr, -128, -128);
  DrawLadder(cr);
}

bool WritePng(const std::string& path, int size, void (*draw)(cairo_t*) = DrawIcon) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / 256.0, size / 256.0);
  draw(cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool WriteSvg(const std::string& path) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), 256, 256);
  cairo_t* cr = cairo_create(surface);
  DrawIcon(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "packaging/icons";
  bool ok = WriteSvg((out / "drabina.svg").string());
  for (const int size : kSizes) {
    const auto folder = out / (std::to_string(size) + "x" + std::to_string(size));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ok = WritePng((folder / "drabina.png").string(), size) && ok;
  }
  const auto web = out / "web";
  std::error_code error;
  std::filesystem::create_directories(web, error);
  ok = WritePng((web / "drabina-192.png").string(), 192) && ok;
  ok = WritePng((web / "drabina-512.png").string(), 512) && ok;
  ok = WritePng((web / "drabina-maskable-512.png").string(), 512, DrawMaskableIcon) && ok;
  if (!ok) std::fprintf(stderr, "drabina-icon: cannot write the icon into %s\n", out.c_str());
  return ok ? 0 : 1;
}
