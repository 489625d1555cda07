// Open(name, mode) — a file handle or null. MODE_OLDFILE opens an existing
// file (for reading only, here), MODE_NEWFILE creates or empties one for
// writing, MODE_READWRITE opens or creates one for both.
#include "shell/platform/internal.h"

BPTR Open(CONST_STRPTR name, LONG accessMode) {
  const std::filesystem::path path =
      accessMode == MODE_OLDFILE ? platform::HostPath(name) : platform::HostWritePath(name);
  if (path.empty()) return nullptr;
  std::FILE* stream = nullptr;
  if (accessMode == MODE_OLDFILE) stream = std::fopen(path.c_str(), "rb");
  if (accessMode == MODE_NEWFILE) stream = std::fopen(path.c_str(), "wb");
  if (accessMode == MODE_READWRITE) {
    stream = std::fopen(path.c_str(), "r+b");
    if (stream == nullptr) stream = std::fopen(path.c_str(), "w+b");
  }
  if (stream == nullptr) return nullptr;
  auto file = std::make_unique<FileHandle>();
  file->stream = stream;
  file->writing = accessMode != MODE_OLDFILE;
  return platform::Files().Add(std::move(file));
}
