// Disk fonts: the reader on genuine fonts and on damaged ones, the writer
// read back, OpenDiskFont's name rules, and the demands on the game's own
// generated xhelveticapl.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/amigapl.h"
#include "platform/diskfont.h"
#include "platform/diskfont/disk_font_file.h"
#include "platform/graphics/glyphs.h"
#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "platform/progdir.h"
#include "tests/support/program_run.h"
#include "tools/fontgen/disk_font_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path kFixtures = std::filesystem::path(DRABINA_SOURCE_DIR) / "tests/fixtures/amiga-fonts";

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void PutLong(Bytes& bytes, std::size_t at, ULONG value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(value >> (24 - 8 * i));
}
void PutWord(Bytes& bytes, std::size_t at, UWORD value) {
  bytes[at] = std::uint8_t(value >> 8);
  bytes[at + 1] = std::uint8_t(value);
}

// Pixel (x, y) of a glyph's bitmap.
bool Inked(const TextFont& font, std::size_t index, int x, int y) {
  const ULONG bit = (font.tf_CharLoc[index] >> 16) + ULONG(x);
  return (font.tf_CharData[std::size_t(y) * font.tf_Modulo + bit / 8] & (0x80 >> (bit % 8))) != 0;
}
int InkedPixels(const TextFont& font, std::size_t index) {
  int count = 0;
  for (int y = 0; y < font.tf_YSize; ++y)
    for (int x = 0; x < int(font.tf_CharLoc[index] & 0xFFFF); ++x) count += Inked(font, index, x, y);
  return count;
}
int TopInkRow(const TextFont& font, std::size_t index) {
  for (int y = 0; y < font.tf_YSize; ++y)
    for (int x = 0; x < int(font.tf_CharLoc[index] & 0xFFFF); ++x)
      if (Inked(font, index, x, y)) return y;
  return font.tf_YSize;
}

void ExpectSameFont(const TextFont& a, const TextFont& b) {
  EXPECT_EQ(a.tf_YSize, b.tf_YSize);
  EXPECT_EQ(a.tf_Style, b.tf_Style);
  EXPECT_EQ(a.tf_Flags, b.tf_Flags);
  EXPECT_EQ(a.tf_XSize, b.tf_XSize);
  EXPECT_EQ(a.tf_Baseline, b.tf_Baseline);
  EXPECT_EQ(a.tf_BoldSmear, b.tf_BoldSmear);
  EXPECT_EQ(a.tf_LoChar, b.tf_LoChar);
  EXPECT_EQ(a.tf_HiChar, b.tf_HiChar);
  EXPECT_EQ(a.tf_Modulo, b.tf_Modulo);
  EXPECT_EQ(a.tf_CharData, b.tf_CharData);
  EXPECT_EQ(a.tf_CharLoc, b.tf_CharLoc);
  EXPECT_EQ(a.tf_CharSpace, b.tf_CharSpace);
  EXPECT_EQ(a.tf_CharKern, b.tf_CharKern);
}

}  // namespace

TEST(DiskFontFile, ReadsGenuineContentsFiles) {
  const auto gameStory = diskfont::ParseContents(ReadBytes(kFixtures / "gamestory/GameStory.font"));
  ASSERT_TRUE(gameStory);
  ASSERT_EQ(gameStory->size(), 1u);
  EXPECT_EQ(gameStory->front().fileName, "GameStory/8");
  EXPECT_EQ(gameStory->front().ySize, 8);

  const auto jubilee = diskfont::ParseContents(ReadBytes(kFixtures / "jubilee/Jubilee.font"));
  ASSERT_TRUE(jubilee);
  const int sizes[] = {24, 15, 14, 21, 18, 34, 13};  // the file's own order
  ASSERT_EQ(jubilee->size(), std::size(sizes));
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    EXPECT_EQ((*jubilee)[i].fileName, "Jubilee/" + std::to_string(sizes[i]));
    EXPECT_EQ((*jubilee)[i].ySize, sizes[i]);
    EXPECT_EQ((*jubilee)[i].flags, FPF_DISKFONT | FPF_PROPORTIONAL | FPF_DESIGNED);
  }
}

TEST(DiskFontFile, ReadsGenuineSizeFiles) {
  struct Glyph {
    char code;
    ULONG offset, width;
    int space, kern;  // -1: the font has no such table
  };
  struct Case {
    const char* file;
    UWORD ySize, xSize, baseline, modulo;
    UBYTE flags;
    std::vector<Glyph> glyphs;
  };
  const Case cases[] = {
      {"gamestory/GameStory/8", 8, 8, 6, 226, 0x42, {{'A', 264, 8, -1, -1}, {'i', 584, 8, -1, -1}}},
      {"jubilee/Jubilee/13", 13, 13, 9, 148, 0x60, {{'A', 131, 9, 9, 0}, {' ', 0, 3, 3, 0}, {'i', 373, 1, 3, 1}}},
      {"jubilee/Jubilee/24", 24, 22, 18, 262, 0x60, {{'W', 486, 22, 22, 0}, {'i', 658, 2, 3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto font = diskfont::ParseSizeFile(ReadBytes(kFixtures / c.file));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->tf_YSize, c.ySize);
    EXPECT_EQ(font->tf_XSize, c.xSize);
    EXPECT_EQ(font->tf_Baseline, c.baseline);
    EXPECT_EQ(font->tf_Modulo, c.modulo);
    EXPECT_EQ(font->tf_Flags, c.flags);
    EXPECT_EQ(font->tf_LoChar, 32);
    EXPECT_EQ(font->tf_HiChar, 255);
    EXPECT_EQ(font->tf_CharData.size(), std::size_t(c.modulo) * c.ySize);
    EXPECT_EQ(font->tf_CharLoc.size(), 225u);  // 32..255 and the glyph for other codes
    for (const Glyph& g : c.glyphs) {
      SCOPED_TRACE(g.code);
      const std::size_t index = std::size_t(g.code - 32);
      EXPECT_EQ(font->tf_CharLoc[index], g.offset << 16 | g.width);
      if (g.space < 0) {
        EXPECT_TRUE(font->tf_CharSpace.empty());
        EXPECT_TRUE(font->tf_CharKern.empty());
      } else {
        EXPECT_EQ(font->tf_CharSpace.at(index), g.space);
        EXPECT_EQ(font->tf_CharKern.at(index), g.kern);
      }
    }
  }
}

TEST(DiskFontFile, ReadsEveryJubileeSize) {
  const auto entries = diskfont::ParseContents(ReadBytes(kFixtures / "jubilee/Jubilee.font"));
  ASSERT_TRUE(entries);
  for (const auto& entry : *entries) {
    SCOPED_TRACE(entry.fileName);
    const auto font = diskfont::ParseSizeFile(ReadBytes(kFixtures / "jubilee" / entry.fileName));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->tf_YSize, entry.ySize);
    EXPECT_LT(font->tf_Baseline, font->tf_YSize);
    EXPECT_EQ(font->tf_CharSpace.size(), 225u);
    EXPECT_EQ(font->tf_CharKern.size(), 225u);
  }
}

// GameStory/8 altered one way or another. Its layout: header 0x00-0x1F,
// hunk from 0x20 (so the TextFont's fields at 0x6E..0x8D, CharLoc at
// 0x79E), relocations at 0xB24, HUNK_END at 0xB44.
TEST(DiskFontFile, RefusesDamagedSizeFiles) {
  const Bytes genuine = ReadBytes(kFixtures / "gamestory/GameStory/8");
  ASSERT_EQ(genuine.size(), 0xB48u);
  ASSERT_TRUE(diskfont::ParseSizeFile(genuine));
  const Bytes jubilee = ReadBytes(kFixtures / "jubilee/Jubilee/13");
  ASSERT_TRUE(diskfont::ParseSizeFile(jubilee));
  const ULONG jubileeHunkSize = 0x3BF * 4;

  struct Case {
    const char* what;
    const Bytes* base;
    std::function<void(Bytes&)> damage;
  };
  auto truncate = [](std::size_t size) { return [size](Bytes& b) { b.resize(size); }; };
  auto setLong = [](std::size_t at, ULONG value) { return [=](Bytes& b) { PutLong(b, at, value); }; };
  auto setWord = [](std::size_t at, UWORD value) { return [=](Bytes& b) { PutWord(b, at, value); }; };
  const Case cases[] = {
      {"empty", &genuine, truncate(0)},
      {"cut inside the hunk header", &genuine, truncate(0x12)},
      {"cut after the hunk header", &genuine, truncate(0x18)},
      {"cut inside the TextFont", &genuine, truncate(0x80)},
      {"cut inside the strike", &genuine, truncate(0x400)},
      {"cut inside the relocations", &genuine, truncate(0xB30)},
      {"cut before HUNK_END", &genuine, truncate(0xB44)},
      {"not a load file", &genuine, setLong(0x00, 0x3F4)},
      {"resident name list runs off the end", &genuine, setLong(0x04, 0x40000000)},
      {"first hunk after last", &genuine, setLong(0x0C, 1)},
      {"last hunk beyond the table", &genuine, setLong(0x10, 1)},
      {"huge hunk count", &genuine,
       [](Bytes& b) {
         PutLong(b, 0x08, 0xFFFFFFFF);
         PutLong(b, 0x10, 0xFFFFFFF0);
       }},
      {"BSS hunk instead of code", &genuine, setLong(0x18, 0x3EB)},
      {"unknown hunk id", &genuine, setLong(0x18, 0x1234)},
      {"code longer than the header's size", &genuine, setLong(0x1C, 0x2C2)},
      {"hunk declared larger than any font", &genuine, setLong(0x14, (1 << 18) + 1)},
      {"code longer than the file", &genuine,
       [](Bytes& b) {
         PutLong(b, 0x14, 0x3FFFFFFF);
         PutLong(b, 0x1C, 0x3FFFFFFF);
       }},
      {"relocation beyond the hunk", &genuine, setLong(0xB34, 0xB04)},
      {"relocation into a missing hunk", &genuine, setLong(0xB2C, 3)},
      {"relocation count runs off the end", &genuine, setLong(0xB28, 0x10000)},
      {"not a font header", &genuine, setWord(0x32, 0x0F81)},
      {"zero height", &genuine, setWord(0x6E, 0)},
      {"LoChar above HiChar", &genuine,
       [](Bytes& b) {
         b[0x7A] = 0x80;
         b[0x7B] = 0x7F;
       }},
      {"strike beyond the hunk", &genuine, setLong(0x7C, 0xB00)},
      {"strike inside the header", &genuine, setLong(0x7C, 0x10)},
      {"modulo beyond the hunk", &genuine, setWord(0x80, 0x7FFE)},
      {"CharLoc beyond the hunk", &genuine, setLong(0x82, 0xAF0)},
      {"CharSpace beyond the hunk", &genuine, setLong(0x86, 0xA00)},
      {"CharKern beyond the hunk", &genuine, setLong(0x8A, 0xFFFFFFFE)},
      {"glyph starting beyond the strike", &genuine, setLong(0x79E, ULONG(226 * 8) << 16 | 1)},
      {"glyph running off the strike", &genuine, setLong(0x79E, ULONG(226 * 8 - 4) << 16 | 5)},
      {"other codes' glyph beyond the strike", &genuine, setLong(0x79E + 4 * 224, 0xFFFF0008)},
      {"more glyphs than tables", &jubilee, [](Bytes& b) { b[0x7A] = 0; }},
      {"kerning table cut by the hunk's end", &jubilee, setLong(0x8A, jubileeHunkSize - 2 * 225 + 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = *c.base;
    c.damage(damaged);
    EXPECT_FALSE(diskfont::ParseSizeFile(damaged));
  }
}

// What a load file may hold besides the font, all of which the reader
// steps over.
TEST(DiskFontFile, AcceptsLoadFileVariants) {
  const Bytes genuine = ReadBytes(kFixtures / "gamestory/GameStory/8");
  const auto expected = diskfont::ParseSizeFile(genuine);
  ASSERT_TRUE(expected);
  struct Case {
    const char* what;
    std::function<void(Bytes&)> change;
  };
  const Case cases[] = {
      {"chip memory asked for", [](Bytes& b) { PutLong(b, 0x14, 0x400002C1); }},
      {"memory flags on the hunk id", [](Bytes& b) { PutLong(b, 0x18, 0x400003E9); }},
      {"a data hunk", [](Bytes& b) { PutLong(b, 0x18, diskfont::kHunkData); }},
      {"a resident library name",
       [](Bytes& b) {
         const std::uint8_t name[] = {0, 0, 0, 1, 'l', 'i', 'b', 0};
         b.insert(b.begin() + 4, std::begin(name), std::end(name));
       }},
      {"a hunk name first",
       [](Bytes& b) {
         const std::uint8_t name[] = {0, 0, 0x03, 0xE8, 0, 0, 0, 1, 'f', 'o', 'n', 't'};
         b.insert(b.begin() + 0x18, std::begin(name), std::end(name));
       }},
      {"no relocations", [](Bytes& b) { b.erase(b.begin() + 0xB24, b.begin() + 0xB44); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes changed = genuine;
    c.change(changed);
    const auto font = diskfont::ParseSizeFile(changed);
    ASSERT_TRUE(font);
    ExpectSameFont(*font, *expected);
  }
}

TEST(DiskFontFile, RefusesDamagedContentsFiles) {
  const Bytes genuine = ReadBytes(kFixtures / "jubilee/Jubilee.font");
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }},
      {"only the id", [](Bytes& b) { b.resize(2); }},
      {"wrong id", [](Bytes& b) { PutWord(b, 0, 0x0F01); }},
      {"a size file's id", [](Bytes& b) { PutWord(b, 0, 0x0F80); }},
      {"no entries", [](Bytes& b) { PutWord(b, 2, 0); }},
      {"huge entry count", [](Bytes& b) { PutWord(b, 2, 0xFFFF); }},
      {"cut inside the last entry", [](Bytes& b) { b.resize(b.size() - 1); }},
      {"empty file name", [](Bytes& b) { b[4] = 0; }},
      {"file name without an end", [](Bytes& b) { std::fill(b.begin() + 4, b.begin() + 4 + 256, 'x'); }},
      {"tags over the whole name",
       [](Bytes& b) {
         PutWord(b, 0, diskfont::kTaggedContentsId);
         PutWord(b, 4 + 254, 33);
       }},
      {"tags over the file name",
       [](Bytes& b) {
         PutWord(b, 0, diskfont::kTaggedContentsId);
         PutWord(b, 4 + 254, 32);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = genuine;
    c.damage(damaged);
    EXPECT_FALSE(diskfont::ParseContents(damaged));
  }
}

TEST(DiskFontFile, ReadsTaggedContentsEntries) {
  Bytes bytes = fontgen::WriteContents({{"Tagged/9", 9, 0, FPF_PROPORTIONAL}});
  PutWord(bytes, 0, diskfont::kTaggedContentsId);
  PutWord(bytes, 4 + 254, 2);  // TA_DeviceDPI and TAG_DONE at the end of the name field
  PutLong(bytes, 4 + 240, 0x80000001);
  PutLong(bytes, 4 + 244, 0x00480048);
  const auto entries = diskfont::ParseContents(bytes);
  ASSERT_TRUE(entries);
  EXPECT_EQ(entries->front().fileName, "Tagged/9");
  EXPECT_EQ(entries->front().ySize, 9);
}

TEST(DiskFontWriter, WhatItWritesReadsBack) {
  TextFont made;  // two glyphs and the one for other codes, one with a negative kern
  made.tf_YSize = 3;
  made.tf_Flags = FPF_PROPORTIONAL | FPF_DESIGNED;
  made.tf_XSize = 4;
  made.tf_Baseline = 1;
  made.tf_BoldSmear = 1;
  made.tf_LoChar = 'a';
  made.tf_HiChar = 'b';
  made.tf_Modulo = 2;
  made.tf_CharData = {0xE8, 0x00, 0xAC, 0x00, 0xE8, 0x00};
  made.tf_CharLoc = {3, 3 << 16 | 3, 6 << 16};
  made.tf_CharSpace = {4, 3, 2};
  made.tf_CharKern = {0, -1, 0};

  std::vector<std::pair<std::string, TextFont>> fonts = {{"made", made}};
  for (const char* genuine : {"gamestory/GameStory/8", "jubilee/Jubilee/34"}) {
    fonts.emplace_back(genuine, *diskfont::ParseSizeFile(ReadBytes(kFixtures / genuine)));
  }
  for (const auto& [name, font] : fonts) {
    SCOPED_TRACE(name);
    const Bytes written = fontgen::WriteSizeFile(font, "Made");
    EXPECT_EQ(written.size() % 4, 0u);
    const auto read = diskfont::ParseSizeFile(written);
    ASSERT_TRUE(read);
    ExpectSameFont(*read, font);
  }

  const auto entries = diskfont::ParseContents(
      fontgen::WriteContents({{"made/3", 3, 0, FPF_PROPORTIONAL | FPF_DESIGNED}, {"made/12", 12, 0, FPF_DESIGNED}}));
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].fileName, "made/3");
  EXPECT_EQ((*entries)[0].flags, FPF_PROPORTIONAL | FPF_DESIGNED | FPF_DISKFONT);
  EXPECT_EQ((*entries)[1].fileName, "made/12");
  EXPECT_EQ((*entries)[1].ySize, 12);
}

class OpenDiskFontTest : public testing::Test {
 protected:
  void SetUp() override {
    drawer_.With("fonts");
    // Jubilee with its folder in other letters than its entries name it.
    auto text = [](const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); };
    drawer_.Write("fonts/jubilee.FONT", text(ReadBytes(kFixtures / "jubilee/Jubilee.font")));
    drawer_.Write("fonts/JUBILEE/13", text(ReadBytes(kFixtures / "jubilee/Jubilee/13")));
    drawer_.Write("fonts/broken.font", text(fontgen::WriteContents({{"broken/9", 9, 0, 0}})));
    drawer_.Write("fonts/broken/9", "not a font");
    drawer_.Write("secret.font", text(ReadBytes(kFixtures / "jubilee/Jubilee.font")));
    host::Use(&host_);
    progdir::Use({drawer_.Path()});
    fontsBefore_ = platform::Live().fonts;
  }
  void TearDown() override {
    EXPECT_EQ(platform::Live().fonts, fontsBefore_);
    host::Use(nullptr);
  }
  TestDrawer drawer_;
  host::HeadlessHost host_{{}};
  std::size_t fontsBefore_ = 0;
};

TEST_F(OpenDiskFontTest, OpensOnlyAnExactHeightByNameInAnyCase) {
  struct Case {
    const char* name;
    UWORD ySize;
    bool opens;
  };
  const Case cases[] = {
      {"xhelveticapl.font", 22, true},
      {"XHelveticaPL.font", 15, true},
      {"xhelveticaPL.font", 22, true},
      {"xhelveticapl.font", 16, false},  // no scaling to a near size
      {"xhelveticapl.font", 0, false},
      {"Jubilee.font", 13, true},   // entry "Jubilee/13", folder JUBILEE
      {"Jubilee.font", 24, false},  // listed, but its file is missing
      {"broken.font", 9, false},
      {"missing.font", 22, false},
      {"", 22, false},
      {"../secret.font", 13, false},
      {"xhelveticapl/../../secret.font", 13, false},
      {"/secret.font", 13, false},
      {"PROGDIR:secret.font", 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.name << "\" " << c.ySize);
    TextAttr attr{c.name, c.ySize, FS_NORMAL, 0};
    TextFont* font = OpenDiskFont(&attr);
    EXPECT_EQ(font != nullptr, c.opens);
    if (font == nullptr) continue;
    EXPECT_EQ(font->tf_YSize, c.ySize);
    EXPECT_TRUE(font->tf_Flags & FPF_DISKFONT);
    EXPECT_EQ(platform::Live().fonts, fontsBefore_ + 1);
    CloseFont(font);
  }
  TextAttr unnamed{nullptr, 22, FS_NORMAL, 0};
  EXPECT_EQ(OpenDiskFont(&unnamed), nullptr);
  EXPECT_EQ(OpenDiskFont(nullptr), nullptr);
}

// The demands the game puts on its own font.
TEST_F(OpenDiskFontTest, XHelveticaPLServesTheGame) {
  for (UWORD height : {22, 15}) {
    SCOPED_TRACE(height);
    TextAttr attr{"xhelveticapl.font", height, FS_NORMAL, 0};
    TextFont* font = OpenDiskFont(&attr);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->tf_LoChar, 0);
    EXPECT_EQ(font->tf_HiChar, 255);
    EXPECT_TRUE(font->tf_Flags & FPF_PROPORTIONAL);
    ASSERT_EQ(font->tf_CharKern.size(), 257u);
    ASSERT_EQ(font->tf_CharSpace.size(), 257u);

    for (int code = 0; code <= 0xFF; ++code) {
      SCOPED_TRACE(testing::Message() << "code " << code);
      const auto place = glyphs::Place(*font, UBYTE(code));
      const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
      if (control) {  // line feeds inside texts must not move the pen
        EXPECT_EQ(place.kern, 0);
        EXPECT_EQ(place.space, 0);
        EXPECT_EQ(font->tf_CharLoc[place.index] & 0xFFFF, 0u);
        continue;
      }
      EXPECT_GT(place.kern + place.space, 0);
      const char32_t unicode = amigapl::ToUnicode(UBYTE(code));
      const bool letter = (unicode >= U'A' && unicode <= U'Z') || (unicode >= U'a' && unicode <= U'z') ||
                          (code >= 0xC0 && code != 0xD7 && code != 0xF7) || code == 0xAA || code == 0xB5 ||
                          code == 0xBA;
      if (letter) {
        EXPECT_GT(InkedPixels(*font, place.index), 0);
      }
    }

    // Accents of Polish capitals stand above their letters, inside the height.
    const std::pair<char, UBYTE> accented[] = {{'O', 0xD3}, {'S', 0xD4}, {'Z', 0xDA},
                                               {'Z', 0xDB}, {'C', 0xCA}, {'N', 0xCF}};
    for (const auto& [plain, polish] : accented) {
      EXPECT_LT(TopInkRow(*font, glyphs::Place(*font, polish).index),
                TopInkRow(*font, glyphs::Place(*font, plain).index));
    }

    if (height == 22) {  // the name field's 15-pixel cells
      std::string nameCharacters = " ";
      for (char c = 'A'; c <= 'Z'; ++c) nameCharacters += c;
      for (char c = '0'; c <= '9'; ++c) nameCharacters += c;
      for (const char c : nameCharacters) {
        SCOPED_TRACE(c);
        const auto place = glyphs::Place(*font, UBYTE(c));
        EXPECT_GE(place.kern, 0);
        EXPECT_LE(place.kern + LONG(font->tf_CharLoc[place.index] & 0xFFFF), 15);
      }
      RastPort rp;
      rp.Font = font;
      EXPECT_GE(TextLength(&rp, "  ", 2), 15);
    }
    CloseFont(font);
  }
}
