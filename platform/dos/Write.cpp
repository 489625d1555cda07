// Write(file, buffer, length) — writes length bytes; gives the count
// written, or −1 on an error, which the host hears of.
#include "platform/host.h"
#include "platform/internal.h"

LONG Write(BPTR file, const void* buffer, LONG length) {
  if (file == nullptr || length < 0) return -1;
  const std::size_t put = std::fwrite(buffer, 1, static_cast<std::size_t>(length), file->stream);
  if (put == static_cast<std::size_t>(length)) return length;
  host::Current().WriteFailed();
  return -1;
}
