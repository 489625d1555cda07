// Text with a font of the test's own, pictured as characters: where the
// cells and the baseline fall, what JAM1 and JAM2 paint, clipping, and how
// far the pen moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/diskfont/disk_font_file.h"
#include "platform/graphics.h"

namespace {

constexpr ULONG kGrey = 0xFFAAAAAA, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// Four rows, baseline on row 2. 'A': a 2×4 block, kern 0, space 3.
// 'B': one column with a gap, kern 1, space 2. 'C': no ink and no width,
// like a control code. Other codes: a 3-wide top bar, advance 4.
TextFont TinyFont() {
  TextFont font;
  font.tf_YSize = 4;
  font.tf_Baseline = 2;
  font.tf_XSize = 3;
  font.tf_Flags = FPF_PROPORTIONAL;
  font.tf_LoChar = 'A';
  font.tf_HiChar = 'C';
  font.tf_Modulo = 2;
  // bits: A at 0-1, B at 2, other codes at 3-5
  font.tf_CharData = {0xDC, 0, 0xE0, 0, 0xC0, 0, 0xE0, 0};
  font.tf_CharLoc = {0 << 16 | 2, 2 << 16 | 1, 3 << 16 | 0, 3 << 16 | 3};
  font.tf_CharSpace = {3, 2, 0, 4};
  font.tf_CharKern = {0, 1, 0, 0};
  return font;
}

// A 10 × 6 grey bitmap to draw on, with the A pen 1 (black) and the B pen
// 2 (white).
struct Canvas {
  BitMap bm;
  RastPort rp;
  Canvas(TextFont& font, UBYTE mode) {
    bm.Width = 10;
    bm.Height = 6;
    bm.Pixels.assign(60, kGrey);
    rp.BitMap = &bm;
    rp.Font = &font;
    rp.FgPen = 1;
    rp.BgPen = 2;
    rp.DrawMode = mode;
  }
  Canvas(const Canvas&) = delete;
};

std::vector<std::string> Picture(const BitMap& bm) {
  std::vector<std::string> rows;
  for (int y = 0; y < bm.Height; ++y) {
    std::string row;
    for (int x = 0; x < bm.Width; ++x) {
      const ULONG pixel = bm.Pixels[std::size_t(y) * bm.Width + x];
      row += pixel == kBlack ? '#' : pixel == kWhite ? 'o' : pixel == kGrey ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The smallest box around every pixel of the picture that is not grey.
DamageRect ChangedBox(const std::vector<std::string>& picture) {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  for (int y = 0; y < int(picture.size()); ++y) {
    for (int x = 0; x < int(picture[std::size_t(y)].size()); ++x) {
      if (picture[std::size_t(y)][std::size_t(x)] == '.') continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

// The box a host must present holds every pixel the text changed, and no
// more; the same text drawn again over itself changes nothing and records
// nothing.
TEST(Text, RecordsNothingWhenDrawnAgainOverItself) {
  for (const UBYTE mode : {JAM1, JAM2}) {
    SCOPED_TRACE(int(mode));
    TextFont font = TinyFont();
    Canvas canvas(font, mode);
    BitMap& bm = canvas.bm;
    RastPort& rp = canvas.rp;
    Move(&rp, 1, 3);
    Text(&rp, "AB", 2);
    EXPECT_FALSE(bm.damage.Take().empty());
    Move(&rp, 1, 3);
    Text(&rp, "AB", 2);
    EXPECT_TRUE(bm.damage.Empty());
  }
}

TEST(Text, DrawsCellsFromTheBaselineAndMovesThePen) {
  struct Case {
    const char* what;
    const char* text;
    UBYTE mode;
    WORD x, y;
    std::vector<std::string> picture;
    WORD penAfter;
  };
  const Case cases[] = {
      {"JAM1: glyph rows from y - baseline",
       "AB",
       JAM1,
       1,
       3,
       {"..........", ".##.......", ".##..#....", ".##.......", ".##..#....", ".........."},
       7},
      {"JAM2: the B pen fills every cell, the font's full height",
       "AB",
       JAM2,
       1,
       3,
       {"..........", ".##oooo...", ".##oo#o...", ".##oooo...", ".##oo#o...", ".........."},
       7},
      {"a zero-width code moves nothing",
       "ACCB",
       JAM2,
       1,
       3,
       {"..........", ".##oooo...", ".##oo#o...", ".##oooo...", ".##oo#o...", ".........."},
       7},
      {"codes outside the font use its last glyph",
       "Zz",
       JAM2,
       0,
       2,
       {"###o###o..", "oooooooo..", "oooooooo..", "oooooooo..", "..........", ".........."},
       8},
      {"clipped at the left and top",
       "BA",
       JAM2,
       -1,
       1,
       {"#o##o.....", "oo##o.....", "#o##o.....", "..........", "..........", ".........."},
       5},
      {"clipped at the right and bottom",
       "AA",
       JAM2,
       7,
       7,
       {"..........", "..........", "..........", "..........", "..........", ".......##o"},
       13},
  };
  TextFont font = TinyFont();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(font, c.mode);
    BitMap& bm = canvas.bm;
    RastPort& rp = canvas.rp;
    Move(&rp, c.x, c.y);
    const ULONG count = ULONG(std::strlen(c.text));
    const WORD length = TextLength(&rp, c.text, count);
    Text(&rp, c.text, count);
    EXPECT_EQ(Picture(bm), c.picture);
    EXPECT_EQ(bm.damage.Rects(), std::vector<DamageRect>{ChangedBox(c.picture)});
    EXPECT_EQ(rp.cp_x, c.penAfter);
    EXPECT_EQ(rp.cp_x, c.x + length);
    EXPECT_EQ(rp.cp_y, c.y);
  }
}

// A damaged font's spacing can carry JAM2's box far past any bitmap (and
// past what a WORD holds): only the part inside the bitmap is painted.
TEST(Text, Jam2WithSpacingWiderThanAnyBitmapPaintsOnlyTheBitmap) {
  TextFont font = TinyFont();
  font.tf_CharSpace[0] = 30000;
  Canvas canvas(font, JAM2);
  BitMap& bm = canvas.bm;
  RastPort& rp = canvas.rp;
  Move(&rp, 1, 3);
  Text(&rp, "AA", 2);
  const std::vector<std::string> picture = {
      "..........", ".##ooooooo", ".##ooooooo", ".##ooooooo", ".##ooooooo", "..........",
  };
  EXPECT_EQ(Picture(bm), picture);
  EXPECT_EQ(bm.damage.Rects(), std::vector<DamageRect>{ChangedBox(picture)});
}

// A genuine fixed font: each glyph lands bit for bit at pen + XSize·i,
// its top row Baseline rows above the pen.
TEST(Text, DrawsAGenuineFontBitForBit) {
  std::ifstream file(std::filesystem::path(DRABINA_SOURCE_DIR) / "tests/fixtures/amiga-fonts/gamestory/GameStory/8",
                     std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto font = diskfont::ParseSizeFile(bytes);
  ASSERT_TRUE(font);
  BitMap bm;
  bm.Width = 40;
  bm.Height = 20;
  bm.Pixels.assign(800, kGrey);
  RastPort rp;
  rp.BitMap = &bm;
  rp.Font = &*font;
  rp.FgPen = 1;
  rp.DrawMode = JAM1;
  Move(&rp, 5, 10);
  Text(&rp, "Wi!", 3);
  EXPECT_EQ(rp.cp_x, 5 + 3 * 8);
  for (int i = 0; i < 3; ++i) {
    const ULONG location = font->tf_CharLoc["Wi!"[i] - 32];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < int(location & 0xFFFF); ++x) {
        const ULONG bit = (location >> 16) + ULONG(x);
        const bool inked = font->tf_CharData[std::size_t(y) * font->tf_Modulo + bit / 8] & (0x80 >> (bit % 8));
        EXPECT_EQ(bm.Pixels[std::size_t(10 - 6 + y) * 40 + 5 + 8 * i + x], inked ? kBlack : kGrey)
            << "glyph " << i << " at " << x << "," << y;
      }
    }
  }
}
