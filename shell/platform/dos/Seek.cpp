// Seek(file, position, mode) — moves to position counted from the start
// (OFFSET_BEGINNING), the current place (OFFSET_CURRENT) or the end
// (OFFSET_END); gives the position before the move, or −1 on an error,
// seeking outside the file included.
#include "shell/platform/internal.h"

LONG Seek(BPTR file, LONG position, LONG mode) {
  if (file == nullptr) return -1;
  const long before = std::ftell(file->stream);
  if (before < 0 || std::fseek(file->stream, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file->stream);
  long base = mode == OFFSET_BEGINNING ? 0 : mode == OFFSET_CURRENT ? before : mode == OFFSET_END ? size : -1;
  const long target = base + position;
  if (base < 0 || target < 0 || target > size || std::fseek(file->stream, target, SEEK_SET) != 0) {
    std::fseek(file->stream, before, SEEK_SET);
    return -1;
  }
  return static_cast<LONG>(before);
}
