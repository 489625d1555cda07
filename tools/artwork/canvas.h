// Drawing helpers shared by all pictures: a 640 × 480 Cairo canvas, colour
// fields computed per pixel, soft glows, texts, and the JPEG writer.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace artwork {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1
};
Rgb Hex(std::uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
double Smooth(double t);  // smoothstep on a clamped t

class Canvas {
 public:
  Canvas(int width = kWidth, int height = kHeight);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Every pixel from f(x, y), with a touch of dither against banding.
  // `ditherRow` names the dither pattern of each row, so rows that must
  // stay equal can share one.
  void Field(const std::function<Rgb(int x, int y)>& f, const std::function<int(int y)>& ditherRow = nullptr);
  // Plain pixel copy, as the game copies rectangles between bitmaps.
  void Copy(const Canvas& from, int sx, int sy, int w, int h, int dx, int dy);
  void Fill(int x0, int y0, int x1, int y1, Rgb colour);  // both corners included
  std::uint32_t Pixel(int x, int y) const;

  std::vector<std::uint8_t> Jpeg(int quality = 90) const;
  bool WriteJpeg(const std::string& path) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Draws with `draw` on a transparent layer, blurs it and adds it to the
// canvas: light that spills softly around shapes and letters.
void Glow(Canvas& canvas, double radius, double strength, const std::function<void(cairo_t*)>& draw);
// The same layer darkening instead of lighting: soft shadows.
void Shadow(Canvas& canvas, double radius, double strength, const std::function<void(cairo_t*)>& draw);

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Texts (UTF-8) in the outline fonts of the system.
enum class Face { Sans, SansBold, Serif, SerifBoldItalic, SansBoldItalic };
void SetFace(cairo_t* cr, Face face, double size);
double TextWidth(cairo_t* cr, std::string_view text);
void TextAt(cairo_t* cr, double x, double y, std::string_view text);  // y is the baseline
void TextCentred(cairo_t* cr, double cx, double y, std::string_view text);
// Letters spaced apart by `tracking` pixels, centred on cx.
void TextSpaced(cairo_t* cr, double cx, double y, std::string_view text, double tracking);
// Adds the text's outline to the path instead of filling it.
void TextPath(cairo_t* cr, double x, double y, std::string_view text);

// Paths.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A bar with pointed ends: the straight part spans x0..x1, the tips stick out by `tip`.
void Lozenge(cairo_t* cr, double x0, double y0, double x1, double y1, double tip);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// The house style.
namespace style {
Rgb Stage(double x, double y);  // the deep blue-violet backdrop, a function of the point
inline const Rgb kGold = Hex(0xF6C453);
inline const Rgb kGoldLight = Hex(0xFFF0B8);
inline const Rgb kGoldDeep = Hex(0xB57A16);
inline const Rgb kIce = Hex(0xCFE3FF);
inline const Rgb kNavy = Hex(0x0A0F3A);
inline const Rgb kPanelTop = Hex(0x1A2470);
inline const Rgb kPanelBottom = Hex(0x080C33);

// A glass panel with a gold rim: fill, rim and an inner sheen along its top.
void Panel(cairo_t* cr, const std::function<void(cairo_t*)>& path, double top, double bottom, double rimWidth = 2.0,
           double dim = 1.0);
// A flat dark field for the game's white texts, with a thin rim.
void TextWell(cairo_t* cr, const std::function<void(cairo_t*)>& path, Rgb rim, double rimAlpha = 0.9);
void Sparkle(Canvas& canvas, double cx, double cy, double size, double strength = 1.0);
}  // namespace style

}  // namespace artwork
