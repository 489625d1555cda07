// Write(file, buffer, length) — writes length bytes; gives the count
// written, or −1 on an error.
#include "shell/platform/internal.h"

LONG Write(BPTR file, const void* buffer, LONG length) {
  if (file == nullptr || length < 0) return -1;
  const std::size_t put = std::fwrite(buffer, 1, static_cast<std::size_t>(length), file->stream);
  return put == static_cast<std::size_t>(length) ? length : -1;
}
