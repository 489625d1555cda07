// SetFileSize(file, position, mode) — cuts or extends the file to end at
// position, counted as Seek counts it; gives the new size, or −1 on an
// error, which the host hears of. The file's current place is kept.
#include <unistd.h>

#include <limits>

#include "platform/host.h"
#include "platform/internal.h"

namespace {

LONG Resize(BPTR file, LONG position, LONG mode) {
  if (file == nullptr || std::fflush(file->stream) != 0) return -1;
  const off_t here = ftello(file->stream);
  if (here < 0 || fseeko(file->stream, 0, SEEK_END) != 0) return -1;
  const off_t end = ftello(file->stream);
  fseeko(file->stream, here, SEEK_SET);
  const off_t base = mode == OFFSET_BEGINNING ? 0 : mode == OFFSET_CURRENT ? here : mode == OFFSET_END ? end : -1;
  const off_t size = base + position;
  if (end < 0 || base < 0 || size < 0 || size > std::numeric_limits<LONG>::max()) return -1;
  if (ftruncate(fileno(file->stream), size) != 0) return -1;
  return static_cast<LONG>(size);
}

}  // namespace

LONG SetFileSize(BPTR file, LONG position, LONG mode) {
  const LONG size = Resize(file, position, mode);
  if (size < 0) host::Current().WriteFailed();
  return size;
}
