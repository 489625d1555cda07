// ParseContents(bytes) — the entries of a `.font` file, plain or tagged.
// ParseSizeFile(bytes) — the font in a size file: a load file whose first
// hunk holds the font header, the TextFont and its tables. Pointers in the
// hunk are offsets from its start, so relocations need no applying; they are
// only checked. Nothing is returned when any length, offset or glyph range
// points outside what the file holds.
#include "platform/diskfont/disk_font_file.h"

#include <algorithm>

namespace diskfont {
namespace {

// Big-endian reads that fail instead of leaving the bytes.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<ULONG> Long() {
    if (left() < 4) return std::nullopt;
    const ULONG value =
        ULONG(bytes_[at_]) << 24 | ULONG(bytes_[at_ + 1]) << 16 | ULONG(bytes_[at_ + 2]) << 8 | ULONG(bytes_[at_ + 3]);
    at_ += 4;
    return value;
  }
  bool SkipLongs(std::uint64_t count) {
    if (count > left() / 4) return false;
    at_ += std::size_t(count) * 4;
    return true;
  }
  std::optional<std::span<const std::uint8_t>> Take(std::uint64_t size) {
    if (size > left()) return std::nullopt;
    const auto taken = bytes_.subspan(at_, std::size_t(size));
    at_ += std::size_t(size);
    return taken;
  }
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

UWORD Word(std::span<const std::uint8_t> bytes, std::size_t at) { return UWORD(bytes[at] << 8 | bytes[at + 1]); }

// The first hunk's memory: the data the file gives it, then zeros up to the
// size its header gives it. The zeros are not stored, since a damaged file
// may ask for a megabyte of them.
struct Hunk {
  std::vector<std::uint8_t> data;
  std::size_t size = 0;

  std::uint8_t At(std::size_t at) const { return at < data.size() ? data[at] : 0; }
  UWORD Word(std::size_t at) const { return UWORD(At(at) << 8 | At(at + 1)); }
  ULONG Long(std::size_t at) const { return ULONG(Word(at)) << 16 | Word(at + 2); }
  std::vector<std::uint8_t> Bytes(std::size_t at, std::size_t count) const {
    std::vector<std::uint8_t> bytes(count, 0);
    if (at < data.size())
      std::copy_n(data.begin() + std::ptrdiff_t(at), std::min(count, data.size() - at), bytes.begin());
    return bytes;
  }
};

constexpr ULONG kSizeMask = 0x3FFFFFFF;  // bits 30 and 31 ask for a kind of memory
constexpr ULONG kMemoryFlagsBoth = 0xC0000000;
constexpr ULONG kHunkSymbol = 0x3F0;
constexpr ULONG kHunkDebug = 0x3F1;
constexpr ULONG kMaxHunks = 1024;
constexpr ULONG kMaxHunkLongs = ULONG(1) << 18;  // 1 MiB: the largest real bitmap fonts take tens of KiB

std::optional<Hunk> FirstHunk(std::span<const std::uint8_t> file) {
  Reader in(file);
  if (in.Long() != kHunkHeader) return std::nullopt;
  for (;;) {  // resident library names, a list ended by 0
    const auto longs = in.Long();
    if (!longs) return std::nullopt;
    if (*longs == 0) break;
    if (!in.SkipLongs(*longs)) return std::nullopt;
  }
  const auto tableSize = in.Long(), first = in.Long(), last = in.Long();
  if (!tableSize || !first || !last) return std::nullopt;
  if (*first > *last || *last >= *tableSize || *last - *first >= kMaxHunks) return std::nullopt;
  const ULONG hunks = *last - *first + 1;
  std::vector<ULONG> sizes;
  for (ULONG i = 0; i < hunks; ++i) {
    const auto size = in.Long();
    if (!size) return std::nullopt;
    if ((*size & kMemoryFlagsBoth) == kMemoryFlagsBoth && !in.Long()) return std::nullopt;  // explicit attributes
    sizes.push_back(*size & kSizeMask);
  }
  const ULONG hunkLongs = sizes.front();
  if (hunkLongs > kMaxHunkLongs) return std::nullopt;

  std::optional<Hunk> memory;
  for (;;) {
    const auto id = in.Long();
    if (!id) return std::nullopt;
    const ULONG kind = *id & kSizeMask;
    if (kind == kHunkName || kind == kHunkDebug) {
      const auto longs = in.Long();
      if (!longs || !in.SkipLongs(*longs)) return std::nullopt;
    } else if ((kind == kHunkCode || kind == kHunkData) && !memory) {
      const auto longs = in.Long();
      if (!longs || (*longs & kSizeMask) > hunkLongs) return std::nullopt;
      const auto data = in.Take(std::uint64_t(*longs & kSizeMask) * 4);
      if (!data) return std::nullopt;
      memory.emplace(Hunk{{data->begin(), data->end()}, std::size_t(hunkLongs) * 4});
    } else if (kind == kHunkReloc32 && memory) {
      for (;;) {
        const auto count = in.Long();
        if (!count) return std::nullopt;
        if (*count == 0) break;
        const auto target = in.Long();
        if (!target || *target < *first || *target > *last) return std::nullopt;
        for (ULONG i = 0; i < *count; ++i) {
          const auto offset = in.Long();
          if (!offset || std::uint64_t(*offset) + 4 > memory->size) return std::nullopt;
        }
      }
    } else if (kind == kHunkSymbol && memory) {
      for (;;) {
        const auto longs = in.Long();
        if (!longs) return std::nullopt;
        if (*longs == 0) break;
        if (!in.SkipLongs(std::uint64_t(*longs) + 1)) return std::nullopt;
      }
    } else if (kind == kHunkEnd && memory) {
      return memory;
    } else {
      return std::nullopt;
    }
  }
}

// Whether `count` items of `size` bytes at `offset` lie after the TextFont
// and inside the hunk.
bool Fits(std::size_t hunkSize, ULONG offset, std::uint64_t count, std::uint64_t size) {
  return offset >= kTextFontEnd && std::uint64_t(offset) + count * size <= hunkSize;
}

}  // namespace

std::optional<std::vector<ContentsEntry>> ParseContents(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const UWORD id = Word(bytes, 0);
  const UWORD count = Word(bytes, 2);
  if (id != kContentsId && id != kTaggedContentsId && id != kOutlineContentsId) return std::nullopt;
  if (count == 0 || bytes.size() < 4 + std::size_t(count) * kContentsEntrySize) return std::nullopt;

  std::vector<ContentsEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    const auto entry = bytes.subspan(4 + i * kContentsEntrySize, kContentsEntrySize);
    std::size_t nameLimit = 256;
    if (id != kContentsId) {
      // Tags sit at the end of the name field, their last one over the count.
      const UWORD tags = Word(entry, 254);
      if (tags > 32) return std::nullopt;
      nameLimit = std::min<std::size_t>(254, 256 - std::size_t(tags) * 8);
    }
    const auto nameEnd = std::find(entry.begin(), entry.begin() + nameLimit, 0);
    if (nameEnd == entry.begin() || nameEnd == entry.begin() + nameLimit) return std::nullopt;
    entries.push_back({std::string(entry.begin(), nameEnd), Word(entry, 256), entry[258], entry[259]});
  }
  return entries;
}

std::optional<TextFont> ParseSizeFile(std::span<const std::uint8_t> bytes) {
  const auto hunk = FirstHunk(bytes);
  if (!hunk || hunk->size < kTextFontEnd) return std::nullopt;
  if (hunk->Word(0x12) != kFontHeaderId) return std::nullopt;

  constexpr std::size_t tf = kTextFontOffset;
  TextFont font;
  font.tf_YSize = hunk->Word(tf + 20);
  font.tf_Style = hunk->At(tf + 22);
  font.tf_Flags = hunk->At(tf + 23);
  font.tf_XSize = hunk->Word(tf + 24);
  font.tf_Baseline = hunk->Word(tf + 26);
  font.tf_BoldSmear = hunk->Word(tf + 28);
  font.tf_LoChar = hunk->At(tf + 32);
  font.tf_HiChar = hunk->At(tf + 33);
  const ULONG charData = hunk->Long(tf + 34);
  font.tf_Modulo = hunk->Word(tf + 38);
  const ULONG charLoc = hunk->Long(tf + 40);
  const ULONG charSpace = hunk->Long(tf + 44);
  const ULONG charKern = hunk->Long(tf + 48);

  if (font.tf_YSize == 0 || font.tf_LoChar > font.tf_HiChar) return std::nullopt;
  const std::size_t glyphs = std::size_t(font.tf_HiChar - font.tf_LoChar) + 2;  // the last one for other codes
  const std::uint64_t strikeSize = std::uint64_t(font.tf_Modulo) * font.tf_YSize;
  if (!Fits(hunk->size, charData, strikeSize, 1) || !Fits(hunk->size, charLoc, glyphs, 4)) return std::nullopt;
  if (charSpace != 0 && !Fits(hunk->size, charSpace, glyphs, 2)) return std::nullopt;
  if (charKern != 0 && !Fits(hunk->size, charKern, glyphs, 2)) return std::nullopt;

  font.tf_CharData = hunk->Bytes(charData, std::size_t(strikeSize));
  const std::uint64_t strikeBits = std::uint64_t(font.tf_Modulo) * 8;
  for (std::size_t i = 0; i < glyphs; ++i) {
    const ULONG location = hunk->Long(charLoc + 4 * i);
    if ((location >> 16) + std::uint64_t(location & 0xFFFF) > strikeBits) return std::nullopt;
    font.tf_CharLoc.push_back(location);
    if (charSpace != 0) font.tf_CharSpace.push_back(WORD(hunk->Word(charSpace + 2 * i)));
    if (charKern != 0) font.tf_CharKern.push_back(WORD(hunk->Word(charKern + 2 * i)));
  }
  return font;
}

}  // namespace diskfont
