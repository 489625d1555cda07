#include "canvas.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace artwork {

Rgb Hex(std::uint32_t rgb) { return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0}; }

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_paint(cr_);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// A fixed pseudo-random value in 0..1 for a pixel, so that every run
// produces the same bytes.
double Hash(int x, int y) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return double(h ^ (h >> 16)) / 4294967296.0;
}

std::uint8_t Channel(double v, double dither) {
  return std::uint8_t(std::clamp(std::floor(v * 255.0 + dither), 0.0, 255.0));
}

}  // namespace

void Canvas::Field(const std::function<Rgb(int, int)>& f, const std::function<int(int)>& ditherRow) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    const int dy = ditherRow ? ditherRow(y) : y;
    for (int x = 0; x < width_; ++x) {
      const Rgb c = f(x, y);
      const double d = Hash(x, dy);
      row[x] =
          0xFF000000u | std::uint32_t(Channel(c.r, d)) << 16 | std::uint32_t(Channel(c.g, d)) << 8 | Channel(c.b, d);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::Copy(const Canvas& from, int sx, int sy, int w, int h, int dx, int dy) {
  cairo_surface_flush(from.surface_);
  cairo_surface_flush(surface_);
  const unsigned char* src = cairo_image_surface_get_data(from.surface_);
  unsigned char* dst = cairo_image_surface_get_data(surface_);
  const int ss = cairo_image_surface_get_stride(from.surface_), ds = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < h; ++y) {
    std::memcpy(dst + std::ptrdiff_t(dy + y) * ds + std::ptrdiff_t(dx) * 4,
                src + std::ptrdiff_t(sy + y) * ss + std::ptrdiff_t(sx) * 4, std::size_t(w) * 4);
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::Fill(int x0, int y0, int x1, int y1, Rgb colour) {
  cairo_save(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  SetColour(cr_, colour);
  cairo_rectangle(cr_, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

std::uint32_t Canvas::Pixel(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface_))[x];
}

std::vector<std::uint8_t> Canvas::Jpeg(int quality) const {
  cairo_surface_flush(surface_);
  std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), &tjDestroy);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Full-resolution colour keeps thin gold lines and letters crisp, and
  // keeps each 8 × 8 block's colours its own.
  if (!encoder || tjCompress2(encoder.get(), cairo_image_surface_get_data(surface_), width_,
                              cairo_image_surface_get_stride(surface_), height_, TJPF_BGRX, &out, &size, TJSAMP_444,
                              quality, TJFLAG_ACCURATEDCT) != 0) {
    throw std::runtime_error("JPEG encoding failed");
  }
  std::vector<std::uint8_t> bytes(out, out + size);
  tjFree(out);
  return bytes;
}

bool Canvas::WriteJpeg(const std::string& path) const {
  const auto bytes = Jpeg();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(file);
}

namespace {

// One pass of a box blur over premultiplied pixels, along rows or columns.
void BoxPass(std::vector<float>& px, int w, int h, int r, bool rows) {
  const int n = rows ? w : h, lines = rows ? h : w;
  std::vector<float> line(std::size_t(n) * 4);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> float* { return &px[(rows ? std::size_t(l) * w + i : std::size_t(i) * w + l) * 4]; };
    for (int i = 0; i < n; ++i) std::memcpy(&line[std::size_t(i) * 4], at(i), 4 * sizeof(float));
    float sum[4] = {0, 0, 0, 0};
    for (int i = -r; i <= r; ++i) {
      if (i < 0 || i >= n) continue;
      for (int c = 0; c < 4; ++c) sum[c] += line[std::size_t(i) * 4 + c];
    }
    const float norm = 1.0f / float(2 * r + 1);
    for (int i = 0; i < n; ++i) {
      float* p = at(i);
      for (int c = 0; c < 4; ++c) p[c] = sum[c] * norm;
      const int out = i - r, in = i + r + 1;
      for (int c = 0; c < 4; ++c) {
        if (out >= 0) sum[c] -= line[std::size_t(out) * 4 + c];
        if (in < n) sum[c] += line[std::size_t(in) * 4 + c];
      }
    }
  }
}

void Blurred(Canvas& canvas, double radius, double strength, const std::function<void(cairo_t*)>& draw,
             cairo_operator_t op) {
  const int w = canvas.width(), h = canvas.height();
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(layer);
  cairo_set_font_options(cr, [&] {
    static cairo_font_options_t* options = [] {
      cairo_font_options_t* o = cairo_font_options_create();
      cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
      cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
      return o;
    }();
    return options;
  }());
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(layer);
  unsigned char* data = cairo_image_surface_get_data(layer);
  const int stride = cairo_image_surface_get_stride(layer);
  std::vector<float> px(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < 4; ++c) px[(std::size_t(y) * w + x) * 4 + c] = float((row[x] >> (8 * c)) & 255);
    }
  }
  // Three box passes make a bell-shaped blur of about this radius.
  const int r = std::max(1, int(std::lround(radius / 1.7)));
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(px, w, h, r, true);
    BoxPass(px, w, h, r, false);
  }
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t v = 0;
      const float a = std::min(255.0f, px[(std::size_t(y) * w + x) * 4 + 3] * float(strength));
      for (int c = 0; c < 4; ++c) {
        const float value = c == 3 ? a : std::min(a, px[(std::size_t(y) * w + x) * 4 + c] * float(strength));
        v |= std::uint32_t(std::lround(value)) << (8 * c);
      }
      row[x] = v;
    }
  }
  cairo_surface_mark_dirty(layer);
  cairo_t* target = canvas.cr();
  cairo_save(target);
  cairo_set_operator(target, op);
  cairo_set_source_surface(target, layer, 0, 0);
  cairo_paint(target);
  cairo_restore(target);
  cairo_surface_destroy(layer);
}

}  // namespace

void Glow(Canvas& canvas, double radius, double strength, const std::function<void(cairo_t*)>& draw) {
  Blurred(canvas, radius, strength, draw, CAIRO_OPERATOR_ADD);
}

void Shadow(Canvas& canvas, double radius, double strength, const std::function<void(cairo_t*)>& draw) {
  Blurred(canvas, radius, strength, draw, CAIRO_OPERATOR_OVER);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void SetFace(cairo_t* cr, Face face, double size) {
  const bool serif = face == Face::Serif || face == Face::SerifBoldItalic;
  const bool bold = face == Face::SansBold || face == Face::SerifBoldItalic || face == Face::SansBoldItalic;
  const bool italic = face == Face::SerifBoldItalic || face == Face::SansBoldItalic;
  cairo_select_font_face(cr, serif ? "Liberation Serif" : "Liberation Sans",
                         italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, std::string_view text) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

void TextAt(cairo_t* cr, double x, double y, std::string_view text) {
  const std::string s(text);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

void TextCentred(cairo_t* cr, double cx, double y, std::string_view text) {
  TextAt(cr, cx - TextWidth(cr, text) / 2, y, text);
}

namespace {
// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0)
      n = 4;
    else if (c >= 0xE0)
      n = 3;
    else if (c >= 0xC0)
      n = 2;
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

void TextSpaced(cairo_t* cr, double cx, double y, std::string_view text, double tracking) {
  const auto chars = Characters(text);
  double width = 0;
  for (const auto& c : chars) width += TextWidth(cr, c);
  width += tracking * double(chars.size() - 1);
  double x = cx - width / 2;
  for (const auto& c : chars) {
    TextAt(cr, x, y, c);
    x += TextWidth(cr, c) + tracking;
  }
}

void TextPath(cairo_t* cr, double x, double y, std::string_view text) {
  const std::string s(text);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Lozenge(cairo_t* cr, double x0, double y0, double x1, double y1, double tip) {
  const double mid = (y0 + y1) / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y0);
  cairo_line_to(cr, x1 + tip, mid);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x0, y1);
  cairo_line_to(cr, x0 - tip, mid);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn - M_PI / 2 + M_PI * i / points;
    const double r = i % 2 == 0 ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

namespace style {

Rgb Stage(double x, double y) {
  // A pool of indigo light high in the middle, fading to a violet-black
  // rim, and a faint purple floor glow.
  const double dx = (x - 320) / 430, dy = (y - 150) / 360;
  const double d = std::sqrt(dx * dx + dy * dy);
  Rgb c = Mix(Hex(0x262C88), Hex(0x130F52), Smooth(d / 0.75));
  c = Mix(c, Hex(0x06031A), Smooth((d - 0.55) / 0.75));
  const double fx = (x - 320) / 380, fy = (y - 520) / 170;
  const double floor = std::max(0.0, 1 - std::sqrt(fx * fx + fy * fy));
  c = Mix(c, Hex(0x3C1468), 0.55 * Smooth(floor));
  return c;
}

void Panel(cairo_t* cr, const std::function<void(cairo_t*)>& path, double top, double bottom, double rimWidth,
           double dim) {
  cairo_save(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
  const Rgb a = Mix(Hex(0x05071E), kPanelTop, dim), b = Mix(Hex(0x03040F), kPanelBottom, dim);
  cairo_pattern_add_color_stop_rgb(fill, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(fill, 0.5, b.r * 1.1, b.g * 1.1, b.b * 1.2);
  cairo_pattern_add_color_stop_rgb(fill, 1, b.r, b.g, b.b);
  path(cr);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, top, 0, bottom);
  const Rgb g1 = Mix(Hex(0x5A6480), kGoldLight, dim), g2 = Mix(Hex(0x30364A), kGoldDeep, dim);
  cairo_pattern_add_color_stop_rgb(rim, 0, g1.r, g1.g, g1.b);
  cairo_pattern_add_color_stop_rgb(rim, 0.45, g2.r, g2.g, g2.b);
  cairo_pattern_add_color_stop_rgb(rim, 1, g1.r * 0.9, g1.g * 0.8, g1.b * 0.6);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, rimWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A sheen on the upper part, inside the rim.
  path(cr);
  cairo_clip(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, top, 0, top + (bottom - top) * 0.5);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.16 * dim);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);
}

void TextWell(cairo_t* cr, const std::function<void(cairo_t*)>& path, Rgb rim, double rimAlpha) {
  cairo_save(cr);
  path(cr);
  SetColour(cr, Hex(0x050820), 0.92);
  cairo_fill_preserve(cr);
  SetColour(cr, rim, rimAlpha);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Sparkle(Canvas& canvas, double cx, double cy, double size, double strength) {
  Glow(canvas, size * 0.6, strength, [&](cairo_t* cr) {
    SetColour(cr, kGoldLight);
    cairo_arc(cr, cx, cy, size * 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
  });
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  SetColour(cr, Hex(0xFFFBEA), 0.9 * std::min(1.0, strength));
  Star(cr, cx, cy, size, size * 0.12, 4);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace style

}  // namespace artwork
