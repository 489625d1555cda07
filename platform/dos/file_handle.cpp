#include <unistd.h>

#include <cstring>

#include "platform/internal.h"

namespace platform {

BPTR HandleFor(int descriptor, const char* streamMode) {
  if (descriptor < 0) return nullptr;
  std::FILE* stream = fdopen(descriptor, streamMode);
  if (stream == nullptr) {
    close(descriptor);
    return nullptr;
  }
  auto file = std::make_unique<FileHandle>();
  file->stream = stream;
  file->writing = std::strcmp(streamMode, "rb") != 0;
  return Files().Add(std::move(file));
}

}  // namespace platform
