// Disk font files read from their bytes: the `.font` contents file that
// lists the sizes, and one size file (an AmigaDOS load file holding the
// font). Anything damaged or inconsistent gives nothing, never a partial font.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace diskfont {

inline constexpr UWORD kContentsId = 0x0F00;         // plain entries
inline constexpr UWORD kTaggedContentsId = 0x0F02;   // entries with tags
inline constexpr UWORD kOutlineContentsId = 0x0F03;  // tagged, plus an outline file
inline constexpr UWORD kFontHeaderId = 0x0F80;
inline constexpr std::size_t kContentsEntrySize = 260;

inline constexpr ULONG kHunkName = 0x3E8;
inline constexpr ULONG kHunkCode = 0x3E9;
inline constexpr ULONG kHunkData = 0x3EA;
inline constexpr ULONG kHunkReloc32 = 0x3EC;
inline constexpr ULONG kHunkEnd = 0x3F2;
inline constexpr ULONG kHunkHeader = 0x3F3;

// Offsets inside the font's hunk.
inline constexpr std::size_t kFontNameOffset = 0x1A;
inline constexpr std::size_t kTextFontOffset = 0x3A;
inline constexpr std::size_t kTextFontEnd = 0x6E;

struct ContentsEntry {
  std::string fileName;  // relative to the folder of the .font file, e.g. "GameStory/8"
  UWORD ySize = 0;
  UBYTE style = 0;
  UBYTE flags = 0;
};

std::optional<std::vector<ContentsEntry>> ParseContents(std::span<const std::uint8_t> bytes);
std::optional<TextFont> ParseSizeFile(std::span<const std::uint8_t> bytes);

}  // namespace diskfont
