// Seek(file, position, mode) — moves to position counted from the start
// (OFFSET_BEGINNING), the current place (OFFSET_CURRENT) or the end
// (OFFSET_END); gives the position before the move, or −1 on an error,
// seeking outside the file included. A position before the move that a
// LONG cannot hold (a file over 2 GiB) is an error too: the call fails
// and nothing moves, so such a file's size is never reported cut short.
#include <limits>

#include "platform/internal.h"

LONG Seek(BPTR file, LONG position, LONG mode) {
  if (file == nullptr) return -1;
  const off_t before = ftello(file->stream);
  if (before < 0 || before > std::numeric_limits<LONG>::max() || fseeko(file->stream, 0, SEEK_END) != 0) return -1;
  const off_t size = ftello(file->stream);
  const off_t base = mode == OFFSET_BEGINNING ? 0 : mode == OFFSET_CURRENT ? before : mode == OFFSET_END ? size : -1;
  const off_t target = base + position;
  if (size < 0 || base < 0 || target < 0 || target > size || fseeko(file->stream, target, SEEK_SET) != 0) {
    fseeko(file->stream, before, SEEK_SET);
    return -1;
  }
  return static_cast<LONG>(before);
}
