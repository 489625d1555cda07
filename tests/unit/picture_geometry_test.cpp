// The committed pictures against the places where the game draws: the menu's
// button copies, the name field, and the spots where white texts land.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datatypes/picture_decoder.h"
#include "platform/diskfont/disk_font_file.h"
#include "tests/support/screen_layout.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const BitMap& Picture(const std::string& name) {
  static std::map<std::string, BitMap> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    const auto bytes = ReadBytes(std::string(DRABINA_SOURCE_DIR) + "/data/grafika/" + name);
    auto decoded = picture_decoder::Decode(bytes);
    it = cache.emplace(name, decoded ? std::move(*decoded) : BitMap{}).first;
  }
  return it->second;
}

const TextFont& Font(int height) {
  static std::map<int, TextFont> cache;
  auto it = cache.find(height);
  if (it == cache.end()) {
    const auto bytes =
        ReadBytes(std::string(DRABINA_SOURCE_DIR) + "/data/fonts/xhelveticapl/" + std::to_string(height));
    auto font = diskfont::ParseSizeFile(bytes);
    it = cache.emplace(height, font ? std::move(*font) : TextFont{}).first;
  }
  return it->second;
}

int Advance(const TextFont& font, unsigned char c) {
  const std::size_t i = c - font.tf_LoChar;
  return font.tf_CharKern[i] + font.tf_CharSpace[i];
}

// The rows, from the top of the cell, that hold ink of any of these characters.
std::pair<int, int> InkRows(const TextFont& font, std::string_view chars) {
  int top = font.tf_YSize, bottom = -1;
  for (const char c : chars) {
    const std::size_t i = static_cast<unsigned char>(c) - font.tf_LoChar;
    const int offset = int(font.tf_CharLoc[i] >> 16), width = int(font.tf_CharLoc[i] & 0xFFFF);
    for (int row = 0; row < font.tf_YSize; ++row) {
      for (int bit = offset; bit < offset + width; ++bit) {
        if (font.tf_CharData[std::size_t(row) * font.tf_Modulo + std::size_t(bit) / 8] & (0x80 >> (bit % 8))) {
          top = std::min(top, row);
          bottom = std::max(bottom, row);
        }
      }
    }
  }
  return {top, bottom};
}

int Channel(ULONG pixel, int shift) { return int((pixel >> shift) & 255); }
double Luma(ULONG p) { return 0.2126 * Channel(p, 16) + 0.7152 * Channel(p, 8) + 0.0722 * Channel(p, 0); }
int Difference(ULONG a, ULONG b) {
  return std::max({std::abs(Channel(a, 16) - Channel(b, 16)), std::abs(Channel(a, 8) - Channel(b, 8)),
                   std::abs(Channel(a, 0) - Channel(b, 0))});
}

// A 640 × 480 screen of pixels that rectangles are copied into, as the game copies.
struct Screen {
  std::vector<ULONG> pixels;
  explicit Screen(const BitMap& from) : pixels(from.Pixels) {}
  void Copy(const BitMap& from, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y) {
      std::copy_n(&from.Pixels[std::size_t(sy + y) * 640 + sx], w, &pixels[std::size_t(dy + y) * 640 + dx]);
    }
  }
  ULONG at(int x, int y) const { return pixels[std::size_t(y) * 640 + x]; }
};

// Two rectangles' pixel differences: the mean, and the largest.
struct Comparison {
  double mean = 0;
  int largest = 0;
};
Comparison Compare(const BitMap& a, int ax, int ay, const BitMap& b, int bx, int by, int w, int h) {
  Comparison c;
  long sum = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int d =
          Difference(a.Pixels[std::size_t(ay + y) * 640 + ax + x], b.Pixels[std::size_t(by + y) * 640 + bx + x]);
      sum += d;
      c.largest = std::max(c.largest, d);
    }
  }
  c.mean = double(sum) / (w * h);
  return c;
}

using layout::kButtons;
using layout::kDrawnX;
constexpr int kLitX = layout::kLitSheetX, kNormalX = layout::kNormalSheetX;
constexpr int kButtonW = layout::kImageWidth, kButtonH = layout::kImageHeight;

// JPEG leaves a little noise where one picture's pixels are compared with
// another's copy of them, most of it along the plates' sharp edges.
constexpr double kNoiseMean = 4.0;
constexpr int kNoiseLargest = 64;

TEST(PictureGeometry, EveryPictureIs640By480) {
  for (const char* name : {"vornel.jpg", "quillmarsh.jpg", "tytulowa.jpg", "menu.jpg", "menu_wcisniete.jpg", "info.jpg",
                           "imie.jpg", "glowny.jpg", "wygrana.jpg", "najlepsze_wyniki.jpg"}) {
    SCOPED_TRACE(name);
    const BitMap& picture = Picture(name);
    EXPECT_EQ(picture.Width, 640);
    EXPECT_EQ(picture.Height, 480);
  }
}

TEST(PictureGeometry, SheetImagesMatchTheMenuAndLitOnesStandOut) {
  const BitMap& menu = Picture("menu.jpg");
  const BitMap& sheet = Picture("menu_wcisniete.jpg");
  ASSERT_EQ(menu.Width, 640);
  ASSERT_EQ(sheet.Width, 640);
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    SCOPED_TRACE("button " + std::to_string(i + 1));
    const layout::Button& b = kButtons[i];
    const Comparison normal = Compare(sheet, kNormalX, b.normalSheetY, menu, kDrawnX, b.drawnY, kButtonW, kButtonH);
    EXPECT_LE(normal.mean, kNoiseMean);
    EXPECT_LE(normal.largest, kNoiseLargest);
    const Comparison lit = Compare(sheet, kLitX, b.litSheetY, sheet, kNormalX, b.normalSheetY, kButtonW, kButtonH);
    EXPECT_GE(lit.mean, 12.0);
    EXPECT_GE(lit.largest, 100);
  }
}

// The rows two buttons' copies share must look alike, or un-lighting one
// button would cut a seam into its neighbour.
TEST(PictureGeometry, MenuBackdropStandsStillInSharedRows) {
  const BitMap& menu = Picture("menu.jpg");
  for (const auto& [first, last] : {std::pair{192, 199}, {257, 266}, {316, 332}, {385, 388}}) {
    SCOPED_TRACE("rows " + std::to_string(first) + "-" + std::to_string(last));
    for (int y = first + 1; y <= last; ++y) {
      const Comparison c = Compare(menu, kDrawnX, y, menu, kDrawnX, first, kButtonW, 1);
      EXPECT_LE(c.mean, kNoiseMean) << "row " << y;
      EXPECT_LE(c.largest, 12) << "row " << y;
    }
  }
}

// Runs the menu's highlight update for a pointer at (x, y), copying from
// the sheet in the order the menu copies.
struct Menu {
  Screen screen;
  const BitMap& sheet;
  std::array<int, 5> flags{};
  int shown = -1;  // the button whose highlighted image was copied last
  void Pass(int x, int y) {
    if (x < layout::kHitLeft || x > layout::kHitRight) return;
    for (std::size_t n = 0; n < std::size(kButtons); ++n) {
      if (y < kButtons[n].hitTop || y > kButtons[n].hitBottom) continue;
      flags[n] = 1;
      shown = int(n);
      screen.Copy(sheet, kLitX, kButtons[n].litSheetY, kButtonW, kButtonH, kDrawnX, kButtons[n].drawnY);
      for (std::size_t m = 0; m < std::size(kButtons); ++m) {
        if (m != n && flags[m] == 1) {
          screen.Copy(sheet, kNormalX, kButtons[m].normalSheetY, kButtonW, kButtonH, kDrawnX, kButtons[m].drawnY);
        }
      }
      for (std::size_t m = 0; m < std::size(kButtons); ++m) {
        if (m != n) flags[m] = 0;
      }
      return;
    }
  }
};

// The screen must be the background with at most the one lit button on it
// (a flag left from an earlier visit lights nothing).
// JPEG noise differs pixel by pixel but averages out over a few pixels; a
// stale fragment of a lit image or a seam does not, so the screens are
// compared in 4 × 4 cells, channel by channel.
constexpr double kCellNoise = 6.0;
double WorstCell(const Screen& a, const Screen& b, int& cellX, int& cellY) {
  double worst = 0;
  for (int y = 0; y < 480; y += 4) {
    for (int x = 0; x < 640; x += 4) {
      for (const int shift : {16, 8, 0}) {
        int sum = 0;
        for (int dy = 0; dy < 4; ++dy) {
          for (int dx = 0; dx < 4; ++dx)
            sum += Channel(a.at(x + dx, y + dy), shift) - Channel(b.at(x + dx, y + dy), shift);
        }
        if (std::abs(sum) / 16.0 > worst) worst = std::abs(sum) / 16.0, cellX = x, cellY = y;
      }
    }
  }
  return worst;
}

void ExpectCleanScreen(const Menu& menu, const BitMap& background, const std::string& trace) {
  Screen expected(background);
  if (menu.shown >= 0) {
    const layout::Button& lit = kButtons[std::size_t(menu.shown)];
    expected.Copy(menu.sheet, kLitX, lit.litSheetY, kButtonW, kButtonH, kDrawnX, lit.drawnY);
  }
  int x = 0, y = 0;
  const double worst = WorstCell(menu.screen, expected, x, y);
  EXPECT_LE(worst, kCellNoise) << trace << ": the cell at (" << x << ", " << y << ") differs from the expected screen";
}

TEST(PictureGeometry, HighlightPassesInAnyOrderLeaveNoSeams) {
  const BitMap& background = Picture("menu.jpg");
  const BitMap& sheet = Picture("menu_wcisniete.jpg");
  ASSERT_EQ(background.Width, 640);
  ASSERT_EQ(sheet.Width, 640);
  auto middle = [](std::size_t n) { return (kButtons[n].hitTop + kButtons[n].hitBottom) / 2; };
  // Every button after every other, and back.
  for (std::size_t a = 0; a < std::size(kButtons); ++a) {
    for (std::size_t b = 0; b < std::size(kButtons); ++b) {
      Menu menu{Screen(background), sheet};
      menu.Pass(280, middle(a));
      menu.Pass(280, middle(b));
      ExpectCleanScreen(menu, background, "lit " + std::to_string(a + 1) + " then " + std::to_string(b + 1));
      menu.Pass(280, middle(a));
      ExpectCleanScreen(menu, background,
                        "lit " + std::to_string(a + 1) + ", " + std::to_string(b + 1) + ", " + std::to_string(a + 1));
    }
  }
  // Long wanders over buttons, gaps and the space beside them, some starting
  // with a flag left from an earlier visit.
  std::mt19937 random(20240611);
  for (int walk = 0; walk < 20; ++walk) {
    Menu menu{Screen(background), sheet};
    if (walk % 2 == 1) menu.flags[std::size_t(walk / 2 % 5)] = 1;
    for (int step = 0; step < 60; ++step) {
      const int x = std::uniform_int_distribution<int>(100, 460)(random);
      const int y = std::uniform_int_distribution<int>(110, 479)(random);
      menu.Pass(x, y);
      ExpectCleanScreen(menu, background, "walk " + std::to_string(walk) + ", step " + std::to_string(step));
      if (HasFailure()) return;
    }
  }
}

// Backspace paints two spaces of the 22-pixel font in pen 1 over a name cell;
// over the whole field that must match the picture exactly.
TEST(PictureGeometry, NameFieldIsExactlyPenOne) {
  const BitMap& picture = Picture("imie.jpg");
  const TextFont& font = Font(22);
  ASSERT_EQ(picture.Width, 640);
  ASSERT_GT(font.tf_YSize, 0);
  const int top = 322 - font.tf_Baseline, bottom = top + font.tf_YSize - 1;
  const int right = 200 + 15 * 10 + 2 * Advance(font, ' ') - 1;
  int wrong = 0;
  for (int y = top - 4; y <= bottom + 4; ++y) {
    for (int x = 196; x <= right + 8; ++x) {
      if ((picture.Pixels[std::size_t(y) * 640 + x] & 0xFFFFFF) != 0 && wrong++ == 0) {
        ADD_FAILURE() << "not black at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Where the game writes in white, the picture is dark: every pixel there at
// most this bright (a contrast of about 5:1 with white), and calm on average.
constexpr double kDarkLargest = 100;
constexpr double kDarkMean = 45;

struct Area {
  const char* picture;
  const char* what;
  int x0, y0, x1, y1;  // both corners included
};

void ExpectDark(const Area& a) {
  const BitMap& picture = Picture(a.picture);
  ASSERT_EQ(picture.Width, 640) << a.picture;
  double sum = 0, largest = 0;
  int lx = 0, ly = 0;
  for (int y = a.y0; y <= a.y1; ++y) {
    for (int x = a.x0; x <= a.x1; ++x) {
      const double l = Luma(picture.Pixels[std::size_t(y) * 640 + x]);
      sum += l;
      if (l > largest) largest = l, lx = x, ly = y;
    }
  }
  const double mean = sum / ((a.x1 - a.x0 + 1) * (a.y1 - a.y0 + 1));
  EXPECT_LE(largest, kDarkLargest) << a.picture << ", " << a.what << ": bright at (" << lx << ", " << ly << ")";
  EXPECT_LE(mean, kDarkMean) << a.picture << ", " << a.what;
}

TEST(PictureGeometry, WhiteTextsLandOnDarkAreas) {
  const TextFont& large = Font(22);
  const TextFont& small = Font(15);
  ASSERT_GT(large.tf_YSize, 0);
  ASSERT_GT(small.tf_YSize, 0);
  // Rows a text's ink may take: a name's capitals, digits and spaces, or
  // the prize's digits and "zł" (in AmigaPL), or the whole cell (questions
  // and answers, with descenders).
  const auto [nameTop, nameBottom] = InkRows(large, "ABCDEFGHIJKLMNOPRSTUWXYZ0123456789z\xEE");
  auto capitals = [&](int y) { return std::pair{y - large.tf_Baseline + nameTop, y - large.tf_Baseline + nameBottom}; };
  auto cell = [&](const TextFont& f, int y) {
    return std::pair{y - f.tf_Baseline, y - f.tf_Baseline + f.tf_YSize - 1};
  };
  std::vector<Area> areas;
  auto add = [&](const char* picture, const char* what, int x0, int x1, std::pair<int, int> rows) {
    areas.push_back({picture, what, x0, rows.first, x1, rows.second});
  };
  add("glowny.jpg", "player's name", 32, 190, capitals(46));
  add("glowny.jpg", "question line 1", 65, 575, cell(small, 323));
  add("glowny.jpg", "question line 2", 65, 575, cell(small, 346));
  add("glowny.jpg", "answer A", 65, 285, cell(small, 403));
  add("glowny.jpg", "answer B", 345, 565, cell(small, 403));
  add("glowny.jpg", "answer C", 65, 285, cell(small, 450));
  add("glowny.jpg", "answer D", 345, 565, cell(small, 450));
  add("glowny.jpg", "audience bars above their box", 460, 570, {130, 139});
  add("wygrana.jpg", "prize", 240, 360, capitals(240));
  for (int row = 0; row < 10; ++row) {
    const int x = row % 2 == 0 ? 80 : 320;
    add("najlepsze_wyniki.jpg", "best results row", x, x + 13 * 15 - 1, capitals(200 + 20 * row));
  }
  for (const Area& a : areas) ExpectDark(a);
}

// The rung markers: ">", spaces and "<" at fixed places; the ink of both
// brackets must fall on dark pixels, with the sum between them.
TEST(PictureGeometry, RungMarkersLandOnDarkPixels) {
  const BitMap& picture = Picture("glowny.jpg");
  const TextFont& font = Font(22);
  ASSERT_EQ(picture.Width, 640);
  ASSERT_GT(font.tf_YSize, 0);
  auto inkOf = [&](unsigned char c, int penX, int baseline, auto&& visit) {
    const std::size_t i = c - font.tf_LoChar;
    const int offset = int(font.tf_CharLoc[i] >> 16), width = int(font.tf_CharLoc[i] & 0xFFFF);
    for (int row = 0; row < font.tf_YSize; ++row) {
      for (int col = 0; col < width; ++col) {
        const int bit = offset + col;
        if (font.tf_CharData[std::size_t(row) * font.tf_Modulo + bit / 8] & (0x80 >> (bit % 8))) {
          visit(penX + font.tf_CharKern[i] + col, baseline - font.tf_Baseline + row);
        }
      }
    }
  };
  for (const layout::Rung& r : layout::kRungs) {
    SCOPED_TRACE("marker at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    const int closeX = r.x + Advance(font, '>') + r.spaces * Advance(font, ' ');
    auto check = [&](int x, int y) {
      EXPECT_LE(Luma(picture.Pixels[std::size_t(y) * 640 + x]), kDarkLargest)
          << "bright under the bracket at (" << x << ", " << y << ")";
    };
    inkOf('>', r.x, r.y, check);
    inkOf('<', closeX, r.y, check);
    // Between the brackets the picture shows its sum: something bright.
    double brightest = 0;
    for (int y = r.y - 12; y <= r.y; ++y) {
      for (int x = r.x + Advance(font, '>'); x < closeX; ++x) {
        brightest = std::max(brightest, Luma(picture.Pixels[std::size_t(y) * 640 + x]));
      }
    }
    EXPECT_GE(brightest, 150) << "no sum inside the brackets";
  }
}

}  // namespace
