// Read(file, buffer, length) — reads up to length bytes; gives the count
// read, 0 at the end of the file, −1 on an error.
#include "platform/internal.h"

LONG Read(BPTR file, APTR buffer, LONG length) {
  if (file == nullptr || length < 0) return -1;
  const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(length), file->stream);
  if (got == 0 && std::ferror(file->stream)) return -1;
  return static_cast<LONG>(got);
}
