// drabina-icon [folder] — the game's icon: a gold ladder climbing a navy
// tile with a gold rim, and a star over its top rung. Drawn as vectors, so
// one drawing gives the scalable SVG and every PNG size of the hicolor
// theme. Thick strokes and few rungs keep the ladder clear at 16 px.
#include <cairo-svg.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"

namespace {

using namespace artwork;

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// On a 256-unit square.
void DrawIcon(cairo_t* cr) {
  RoundedRect(cr, 8, 8, 240, 240, 44);
  cairo_pattern_t* tile = cairo_pattern_create_linear(0, 8, 0, 248);
  cairo_pattern_add_color_stop_rgb(tile, 0, style::kPanelTop.r, style::kPanelTop.g, style::kPanelTop.b);
  cairo_pattern_add_color_stop_rgb(tile, 1, style::kPanelBottom.r, style::kPanelBottom.g, style::kPanelBottom.b);
  cairo_set_source(cr, tile);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(tile);
  SetColour(cr, style::kGold);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);

  // Rails narrowing upwards, four rungs.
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

bool WritePng(const std::string& path, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / 256.0, size / 256.0);
  DrawIcon(cr);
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
  if (!ok) std::fprintf(stderr, "drabina-icon: cannot write the icon into %s\n", out.c_str());
  return ok ? 0 : 1;
}
