// Open(name, mode) — a file handle or null. MODE_OLDFILE opens an existing
// file (for reading only, here), MODE_NEWFILE makes a new empty file for
// writing, MODE_READWRITE opens or creates one for both. Differs: only
// regular files open, anything else at the name counts as missing and is
// never opened; nothing is written through a link that stands at the name:
// MODE_NEWFILE puts a fresh file in place of the old one instead of
// emptying it, and MODE_READWRITE fails on a link, or on a file that has a
// second name. The host hears of each open for writing, and of its failure.
#include <fcntl.h>

#include "platform/host.h"
#include "platform/internal.h"
#include "platform/regular_files.h"

namespace {

BPTR OpenFile(CONST_STRPTR name, LONG accessMode) {
  const std::filesystem::path path =
      accessMode == MODE_OLDFILE ? platform::HostPath(name) : platform::HostWritePath(name);
  if (path.empty()) return nullptr;
  if (accessMode == MODE_OLDFILE) return platform::HandleFor(platform::OpenRegularFile(path, O_RDONLY), "rb");
  if (accessMode == MODE_NEWFILE) return platform::HandleFor(platform::CreateFreshFile(path), "wb");
  if (accessMode == MODE_READWRITE) return platform::HandleFor(platform::OpenFileInPlace(path), "r+b");
  return nullptr;
}

}  // namespace

BPTR Open(CONST_STRPTR name, LONG accessMode) {
  if (accessMode == MODE_OLDFILE) return OpenFile(name, accessMode);
  host::Current().WriteBegins();
  BPTR file = OpenFile(name, accessMode);
  if (file == nullptr) host::Current().WriteFailed();
  return file;
}
