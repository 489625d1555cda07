// OpenUniqueFile(prefix, name, size) — a new, empty file opened for
// writing, named `prefix` followed by six letters and digits chosen so that
// no file had that name: it is created exclusively, never through a link,
// so no other program's file is ever taken or emptied. `name` receives the
// whole name made, zero-terminated in at most `size` bytes, for Rename and
// DeleteFile; null when no file can be made there or the name would not
// fit. Not a call of the platform, whose programs make such a name from
// their task's address; here that address may be another copy's too. The
// host hears of it as of each open for writing, and of its failure.
#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/host.h"
#include "platform/internal.h"

namespace {

constexpr int kSuffixLength = 6;
constexpr int kAttempts = 100;  // each name taken already is a chance in 36^6

std::string RandomSuffix() {
  static std::mt19937 random{std::random_device{}()};
  constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<int> pick(0, int(sizeof kCharacters) - 2);
  std::string suffix;
  for (int i = 0; i < kSuffixLength; ++i) suffix += kCharacters[pick(random)];
  return suffix;
}

BPTR MakeFile(CONST_STRPTR prefix, STRPTR name, LONG size) {
  const std::filesystem::path folderAndPrefix = platform::HostWritePath(prefix);
  if (folderAndPrefix.empty() || name == nullptr || LONG(std::strlen(prefix)) + kSuffixLength >= size) return nullptr;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string suffix = RandomSuffix();
    const std::string path = folderAndPrefix.string() + suffix;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) return nullptr;
    BPTR file = platform::HandleFor(descriptor, "wb");
    if (file != nullptr) std::strcpy(name, (std::string(prefix) + suffix).c_str());
    return file;
  }
  return nullptr;
}

}  // namespace

BPTR OpenUniqueFile(CONST_STRPTR prefix, STRPTR name, LONG size) {
  host::Current().WriteBegins();
  BPTR file = MakeFile(prefix, name, size);
  if (file == nullptr) host::Current().WriteFailed();
  return file;
}
