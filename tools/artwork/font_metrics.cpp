/*
 * Reads one size file of a disk font and turns it into layout numbers for every byte value.
 * ReadFontMetrics loads the whole file, picks the header fields through bounds-checked big-endian
 * readers, then scans each glyph's bitmap for its first and last inked row. A read past the end of
 * the data returns nothing, so a caller gets a complete set of metrics or none. Width then only
 * sums the advances gathered there.
 */
#include "font_metrics.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace artwork {

int FontMetrics::Width(std::string_view bytes) const {
  int width = 0;
  // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
  for (const char c : bytes) width += advance[static_cast<unsigned char>(c)];
  return width;
}

std::optional<FontMetrics> ReadFontMetrics(const std::string& folder, int height) {
  std::ifstream file(folder + "/xhelveticapl/" + std::to_string(height), std::ios::binary);
  // A file that fails to open gives no bytes, and the field checks below then return nothing.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A size file is a load file whose one hunk starts at byte 0x20; its
  // TextFont lies at 0x3A in the hunk, and its pointers are hunk offsets.
  constexpr std::size_t kHunk = 0x20, kTextFont = kHunk + 0x3A;
  auto word = [&](std::size_t at) -> std::optional<int> {
    if (at + 2 > bytes.size()) return std::nullopt;
    // The 16-bit cast restores the sign, which kerns need: bytes FF FE read as -2.
    return int(std::int16_t(bytes[at] << 8 | bytes[at + 1]));
  };
  auto longword = [&](std::size_t at) -> std::optional<std::size_t> {
    if (at + 4 > bytes.size()) return std::nullopt;
    return std::size_t(bytes[at]) << 24 | std::size_t(bytes[at + 1]) << 16 | std::size_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
  };
  const auto ySize = word(kTextFont + 20), baseline = word(kTextFont + 26), xSize = word(kTextFont + 24);
  const auto space = longword(kTextFont + 44), kern = longword(kTextFont + 48);
  if (!ySize || !baseline || !xSize || !space || !kern || kTextFont + 34 > bytes.size()) return std::nullopt;
  const int lo = bytes[kTextFont + 32], hi = bytes[kTextFont + 33];
  const auto charData = longword(kTextFont + 34), charLoc = longword(kTextFont + 40);
  const auto modulo = word(kTextFont + 38);
  if (!charData || !charLoc || !modulo) return std::nullopt;
  FontMetrics metrics;
  metrics.ySize = *ySize;
  metrics.baseline = *baseline;
  for (int code = 0; code < 256; ++code) {
    // Codes outside lo..hi share the slot after the last glyph: with lo 32 and hi 126, code 200
    // uses index 95.
    const int index = code >= lo && code <= hi ? code - lo : hi - lo + 1;
    // A zero table pointer means the table is absent; the width then falls back to xSize and the
    // kern to 0.
    const auto s = *space != 0 ? word(kHunk + *space + 2 * std::size_t(index)) : xSize;
    const auto k = *kern != 0 ? word(kHunk + *kern + 2 * std::size_t(index)) : std::optional<int>(0);
    if (!s || !k) return std::nullopt;
    metrics.advance[std::size_t(code)] = *s + *k;
    const auto loc = longword(kHunk + *charLoc + 4 * std::size_t(index));
    if (!loc) return std::nullopt;
    // The upper half is the glyph's first bit within a bitmap row, the lower half its width in
    // bits.
    const std::size_t offset = *loc >> 16, width = *loc & 0xFFFF;
    int top = -1, bottom = -1;
    for (int row = 0; row < *ySize; ++row) {
      for (std::size_t bit = offset; bit < offset + width; ++bit) {
        const std::size_t at = kHunk + *charData + std::size_t(row) * std::size_t(*modulo) + bit / 8;
        if (at >= bytes.size()) return std::nullopt;
        // The leftmost pixel is the highest bit: bit 10 lies in byte 1 under mask 0x20.
        if (bytes[at] & (0x80 >> (bit % 8))) {
          if (top < 0) top = row;
          bottom = row;
          break;
        }
      }
    }
    // A glyph without ink, such as a blank, keeps -1 in both.
    metrics.inkTop[std::size_t(code)] = top;
    metrics.inkBottom[std::size_t(code)] = bottom;
  }
  return metrics;
}

}  // namespace artwork
