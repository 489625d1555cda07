// Open(name, mode) — a file handle or null. MODE_OLDFILE opens an existing
// file (for reading only, here), MODE_NEWFILE makes a new empty file for
// writing, MODE_READWRITE opens or creates one for both. Differs: only
// regular files open, anything else at the name counts as missing and is
// never opened; nothing is written through a link that stands at the name:
// MODE_NEWFILE puts a fresh file in place of the old one instead of
// emptying it, and MODE_READWRITE fails on a link, or on a file that has a
// second name. The host hears of each open for writing, and of its failure.
#include <fcntl.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/internal.h"
#include "platform/regular_files.h"

namespace {

BPTR OpenFile(CONST_STRPTR name, LONG accessMode) {
  const std::filesystem::path path =
      accessMode == MODE_OLDFILE ? platform::HostPath(name) : platform::HostWritePath(name);
  if (path.empty()) return nullptr;
  int descriptor = -1;
  const char* streamMode = nullptr;
  if (accessMode == MODE_OLDFILE) {
    descriptor = platform::OpenRegularFile(path, O_RDONLY);
    streamMode = "rb";
  } else if (accessMode == MODE_NEWFILE) {
    descriptor = platform::CreateFreshFile(path);
    streamMode = "wb";
  } else if (accessMode == MODE_READWRITE) {
    descriptor = platform::OpenFileInPlace(path);
    streamMode = "r+b";
  }
  if (descriptor < 0) return nullptr;
  std::FILE* stream = fdopen(descriptor, streamMode);
  if (stream == nullptr) {
    close(descriptor);
    return nullptr;
  }
  auto file = std::make_unique<FileHandle>();
  file->stream = stream;
  file->writing = accessMode != MODE_OLDFILE;
  return platform::Files().Add(std::move(file));
}

}  // namespace

BPTR Open(CONST_STRPTR name, LONG accessMode) {
  if (accessMode == MODE_OLDFILE) return OpenFile(name, accessMode);
  host::Current().WriteBegins();
  BPTR file = OpenFile(name, accessMode);
  if (file == nullptr) host::Current().WriteFailed();
  return file;
}
