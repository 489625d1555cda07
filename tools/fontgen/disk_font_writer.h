// Writes disk fonts in the platform's own format: a `.font` contents file
// with plain entries, and size files as load files of one code hunk with
// the pointers in it listed for relocation. Kept in a header so that the
// tests can write fonts without the generator's FreeType.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/diskfont/disk_font_file.h"

namespace fontgen {

class BigEndian {
 public:
  void Byte(std::uint8_t value) { bytes.push_back(value); }
  void Word(std::uint16_t value) {
    Byte(std::uint8_t(value >> 8));
    Byte(std::uint8_t(value));
  }
  void Long(std::uint32_t value) {
    Word(std::uint16_t(value >> 16));
    Word(std::uint16_t(value));
  }
  void Zeros(std::size_t count) { bytes.insert(bytes.end(), count, 0); }
  void Text(std::string_view text, std::size_t field) {
    for (std::size_t i = 0; i < field; ++i) Byte(i < text.size() ? std::uint8_t(text[i]) : 0);
  }
  std::vector<std::uint8_t> bytes;
};

// The contents file; as the platform's own tools do, every entry says it is
// a disk font.
inline std::vector<std::uint8_t> WriteContents(const std::vector<diskfont::ContentsEntry>& entries) {
  BigEndian out;
  out.Word(diskfont::kContentsId);
  out.Word(std::uint16_t(entries.size()));
  for (const auto& entry : entries) {
    out.Text(entry.fileName, 256);
    out.Word(entry.ySize);
    out.Byte(entry.style);
    out.Byte(std::uint8_t(entry.flags | FPF_DISKFONT));
  }
  return out.bytes;
}

// One size file. `name` goes into the font header (at most 32 bytes).
inline std::vector<std::uint8_t> WriteSizeFile(const TextFont& font, std::string_view name) {
  constexpr std::uint32_t kNodeTypeFont = 12;
  const std::size_t glyphs = std::size_t(font.tf_HiChar - font.tf_LoChar) + 2;
  const std::uint32_t charData = diskfont::kTextFontEnd;
  const std::uint32_t charLoc = charData + std::uint32_t(font.tf_Modulo) * font.tf_YSize;
  const bool spaced = !font.tf_CharSpace.empty(), kerned = !font.tf_CharKern.empty();
  const std::uint32_t charSpace = spaced ? charLoc + std::uint32_t(4 * glyphs) : 0;
  const std::uint32_t charKern =
      kerned ? (spaced ? charSpace : charLoc + 2 * std::uint32_t(glyphs)) + 2 * std::uint32_t(glyphs) : 0;

  BigEndian hunk;
  hunk.Long(0x70FF4E75);  // MOVEQ #-1,D0; RTS: running the file does nothing
  // The font header: its node, id, revision, segment and name.
  hunk.Long(0);
  hunk.Long(0);
  hunk.Byte(kNodeTypeFont);
  hunk.Byte(0);
  hunk.Long(diskfont::kFontNameOffset);
  hunk.Word(diskfont::kFontHeaderId);
  hunk.Word(0);
  hunk.Long(0);
  hunk.Text(name, 32);
  // The TextFont, its message node first.
  hunk.Long(0);
  hunk.Long(0);
  hunk.Byte(kNodeTypeFont);
  hunk.Byte(0);
  hunk.Long(diskfont::kFontNameOffset);
  hunk.Long(0);  // reply port
  hunk.Word(0);  // message length
  hunk.Word(font.tf_YSize);
  hunk.Byte(font.tf_Style);
  hunk.Byte(font.tf_Flags);
  hunk.Word(font.tf_XSize);
  hunk.Word(font.tf_Baseline);
  hunk.Word(font.tf_BoldSmear);
  hunk.Word(0);  // accessors
  hunk.Byte(font.tf_LoChar);
  hunk.Byte(font.tf_HiChar);
  hunk.Long(charData);
  hunk.Word(font.tf_Modulo);
  hunk.Long(charLoc);
  hunk.Long(charSpace);
  hunk.Long(charKern);
  hunk.bytes.insert(hunk.bytes.end(), font.tf_CharData.begin(), font.tf_CharData.end());
  for (std::size_t i = 0; i < glyphs; ++i) hunk.Long(i < font.tf_CharLoc.size() ? font.tf_CharLoc[i] : 0);
  for (std::size_t i = 0; spaced && i < glyphs; ++i) hunk.Word(std::uint16_t(font.tf_CharSpace[i]));
  for (std::size_t i = 0; kerned && i < glyphs; ++i) hunk.Word(std::uint16_t(font.tf_CharKern[i]));
  hunk.Zeros((4 - hunk.bytes.size() % 4) % 4);
  const std::uint32_t longs = std::uint32_t(hunk.bytes.size() / 4);

  std::vector<std::uint32_t> pointers = {0x0E, 0x44, 0x5C, 0x62};  // the two name pointers, strike, CharLoc
  if (spaced) pointers.push_back(0x66);
  if (kerned) pointers.push_back(0x6A);

  BigEndian file;
  file.Long(diskfont::kHunkHeader);
  file.Long(0);  // no resident library names
  file.Long(1);  // one hunk, numbered 0 to 0
  file.Long(0);
  file.Long(0);
  file.Long(longs);
  file.Long(diskfont::kHunkCode);
  file.Long(longs);
  file.bytes.insert(file.bytes.end(), hunk.bytes.begin(), hunk.bytes.end());
  file.Long(diskfont::kHunkReloc32);
  file.Long(std::uint32_t(pointers.size()));
  file.Long(0);  // they point into hunk 0
  for (const std::uint32_t at : pointers) file.Long(at);
  file.Long(0);
  file.Long(diskfont::kHunkEnd);
  return file.bytes;
}

}  // namespace fontgen
