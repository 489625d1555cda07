// drabina-fontgen [outline font] [output folder] — renders the game's
// xhelveticapl disk font (heights 22 and 15, all of AmigaPL) from Liberation
// Sans into <folder>/xhelveticapl.font and <folder>/xhelveticapl/<height>.
// Glyphs are lightly hinted grey renderings cut at a threshold, at the
// largest size whose accented capitals and descenders fit. At 22 pixels every character a player
// name can hold must ink inside a 15-pixel cell, so wider glyphs are
// rendered narrower (a smaller horizontal pixel size, which the hinter
// still fits to the grid) until they do.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/amigapl.h"
#include "tools/fontgen/disk_font_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultOutline = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr const char* kFontName = "xhelveticapl";
constexpr unsigned char kInkThreshold = 96;  // of 255: a little under half covered still inks

struct Size {
  int height;    // YSize
  int cell;      // name characters ink within this many pixels from the pen; 0: no demand
  int minSpace;  // least advance of the space
};
constexpr Size kSizes[] = {{22, 15, 8}, {15, 0, 0}};

bool IsControl(int code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }
bool IsNameCharacter(int code) { return code == ' ' || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'); }

struct Glyph {
  int kern = 0;                         // left bearing: pen to first inked column
  int advance = 0;                      // kern + space
  int top = 0;                          // rows above the baseline row, the baseline row counting as 1
  std::vector<std::vector<bool>> rows;  // trimmed of empty columns
  int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
};

class Face {
 public:
  explicit Face(const char* path) {
    if (FT_Init_FreeType(&library_) != 0) return;
    if (FT_New_Face(library_, path, 0, &face_) != 0) face_ = nullptr;
  }
  ~Face() {
    if (face_ != nullptr) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  explicit operator bool() const { return face_ != nullptr; }

  std::optional<Glyph> Render(char32_t code, FT_F26Dot6 width, FT_F26Dot6 height) {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    // At 72 dpi a point is a pixel; sizes are in 64ths.
    if (index == 0 || FT_Set_Char_Size(face_, width, height, 72, 72) != 0) return std::nullopt;
    // Light hinting keeps baselines and heights on whole rows without
    // bending the shapes; thresholded grey keeps curves rounder than 1-bit
    // rendering of this typeface's hints does.
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) != 0) return std::nullopt;
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.top = slot->bitmap_top;
    int first = int(bitmap.width), last = -1;
    std::vector<std::vector<bool>> rows(bitmap.rows, std::vector<bool>(bitmap.width));
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
      for (unsigned x = 0; x < bitmap.width; ++x) {
        if (row[x] < kInkThreshold) continue;
        rows[y][x] = true;
        first = std::min(first, int(x));
        last = std::max(last, int(x));
      }
    }
    if (last < 0) return glyph;  // no ink
    for (auto& row : rows) row = std::vector<bool>(row.begin() + first, row.begin() + last + 1);
    glyph.rows = std::move(rows);
    glyph.kern = slot->bitmap_left + first;
    return glyph;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// Brings the glyph's top down to `limit` rows above the baseline, the way
// bitmap fonts fit accented capitals: first a gap of blank rows above the
// letter narrows to one row, then a mark on top taller than two rows loses
// its top row; a ring (Å) may come down to touch its letter, as it does in
// many typefaces, and then flatten. False when that is not enough.
bool Squeeze(Glyph& glyph, int limit, bool mayTouch) {
  auto blank = [&](std::size_t y) {
    return std::none_of(glyph.rows[y].begin(), glyph.rows[y].end(), [](bool b) { return b; });
  };
  while (glyph.top > limit) {
    if (int(glyph.rows.size()) < glyph.top) {  // a mark alone, floating above the baseline: lower it
      --glyph.top;
      continue;
    }
    const std::size_t aboveBaseline = std::size_t(glyph.top);
    std::size_t y = 1;
    while (y + 1 < aboveBaseline && !(blank(y) && blank(y + 1))) ++y;
    if (y + 1 < aboveBaseline) {
      glyph.rows.erase(glyph.rows.begin() + std::ptrdiff_t(y));
    } else {
      std::size_t mark = 0;  // rows of ink at the top, before the first blank row
      while (mark < aboveBaseline && !blank(mark)) ++mark;
      if (mark >= 3 && mark < aboveBaseline) {
        glyph.rows.erase(glyph.rows.begin());
      } else if (mayTouch) {
        glyph.rows.erase(glyph.rows.begin() + std::ptrdiff_t(mark < aboveBaseline ? mark : 0));
      } else {
        return false;
      }
    }
    --glyph.top;
  }
  return true;
}

// The glyph of an AmigaPL byte at a size; for name characters at the size
// that asks for it, narrowed until its ink sits inside the cell.
std::optional<Glyph> RenderCode(Face& face, int code, int size64, const Size& size) {
  if (IsControl(code)) return Glyph{};
  const char32_t unicode = amigapl::ToUnicode(static_cast<unsigned char>(code));
  for (int width = size64; width > size64 / 2; width -= 16) {
    auto glyph = face.Render(unicode, width, size64);
    if (!glyph) return std::nullopt;
    if (size.cell == 0 || !IsNameCharacter(code)) return glyph;
    glyph->kern = std::max(glyph->kern, 0);
    glyph->advance = std::max(glyph->advance, glyph->kern + glyph->width());
    if (glyph->kern + glyph->width() <= size.cell) return glyph;
  }
  return std::nullopt;
}

std::optional<TextFont> MakeFont(Face& face, const Size& size) {
  // The largest rendering whose tallest and deepest glyphs both fit the height.
  for (int size64 = size.height * 64; size64 > 4 * 64; size64 -= 16) {
    std::vector<Glyph> glyphs;
    int below = 0;
    for (int code = 0; code <= 0xFF; ++code) {
      auto glyph = RenderCode(face, code, size64, size);
      if (!glyph) {
        std::fprintf(stderr, "no glyph for 0x%02X at %.2f pixels\n", code, size64 / 64.0);
        return std::nullopt;
      }
      below = std::max(below, int(glyph->rows.size()) - glyph->top);
      glyphs.push_back(std::move(*glyph));
    }
    const int above = size.height - below;
    bool fits = true;
    for (int code = 0; code <= 0xFF; ++code) {
      fits = fits && Squeeze(glyphs[code], above, code == 0xC5);
    }
    if (!fits) continue;

    Glyph& space = glyphs[' '];
    space.advance = std::max(space.advance, size.minSpace);
    glyphs[0xA0].advance = space.advance;
    glyphs.push_back(Glyph{});  // for codes outside the range, which 0..255 leaves none of

    TextFont font;
    font.tf_YSize = UWORD(size.height);
    font.tf_Flags = FPF_PROPORTIONAL | FPF_DESIGNED;
    // The deepest descender reaches the bottom row; the rest of the spare
    // height goes above the accents.
    font.tf_Baseline = UWORD(size.height - below - 1);
    font.tf_BoldSmear = 1;
    font.tf_LoChar = 0;
    font.tf_HiChar = 0xFF;
    int bits = 0;
    for (const Glyph& glyph : glyphs) bits += glyph.width();
    font.tf_Modulo = UWORD((bits + 15) / 16 * 2);
    font.tf_CharData.assign(std::size_t(font.tf_Modulo) * size.height, 0);
    int at = 0, widest = 0;
    for (const Glyph& glyph : glyphs) {
      const int firstRow = font.tf_Baseline + 1 - glyph.top;
      for (std::size_t y = 0; y < glyph.rows.size(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
          if (!glyph.rows[y][x]) continue;
          const int bit = at + x;
          font.tf_CharData[std::size_t(firstRow + int(y)) * font.tf_Modulo + bit / 8] |= UBYTE(0x80 >> (bit % 8));
        }
      }
      font.tf_CharLoc.push_back(ULONG(at) << 16 | ULONG(glyph.width()));
      font.tf_CharKern.push_back(WORD(glyph.kern));
      font.tf_CharSpace.push_back(WORD(glyph.advance - glyph.kern));
      at += glyph.width();
      widest = std::max(widest, glyph.advance);
    }
    font.tf_XSize = UWORD(widest);
    std::printf("%s/%d: rendered at %.2f pixels, baseline %d, space %d, M %d, W %d\n", kFontName, size.height,
                size64 / 64.0, font.tf_Baseline, glyphs[' '].advance, glyphs['M'].advance, glyphs['W'].advance);
    return font;
  }
  return std::nullopt;
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
  const char* outline = argc > 1 ? argv[1] : kDefaultOutline;
  const fs::path folder = argc > 2 ? argv[2] : ".";
  Face face(outline);
  if (!face) {
    std::fprintf(stderr, "cannot open %s\n", outline);
    return 1;
  }
  std::error_code error;
  fs::create_directories(folder / kFontName, error);
  std::vector<diskfont::ContentsEntry> entries;
  for (const Size& size : kSizes) {
    const auto font = MakeFont(face, size);
    if (!font) {
      std::fprintf(stderr, "cannot make the %d-pixel font\n", size.height);
      return 1;
    }
    const std::string file = std::string(kFontName) + "/" + std::to_string(size.height);
    if (!WriteFile(folder / file, fontgen::WriteSizeFile(*font, kFontName))) return 1;
    entries.push_back({file, font->tf_YSize, font->tf_Style, font->tf_Flags});
  }
  return WriteFile(folder / (std::string(kFontName) + ".font"), fontgen::WriteContents(entries)) ? 0 : 1;
}
