#include "platform/regular_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool IsRegular(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags) {
  // Looked at before it is opened, since opening some devices has effects
  // (a tape rewinds, a terminal is taken).
  struct stat status {};
  const bool follow = (flags & O_NOFOLLOW) == 0;
  if ((follow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) == 0) {
    if (!S_ISREG(status.st_mode)) return -1;
    flags &= ~O_CREAT;
  } else if (errno == ENOENT && (flags & O_CREAT) != 0) {
    // Made exclusively: whatever appears at the name meanwhile, a link to
    // nowhere included, is never opened or created through.
    flags |= O_EXCL;
  } else {
    return -1;
  }
  // Without O_NONBLOCK, a pipe put in the file's place since the look would
  // wait for a writer for ever; on the regular files that stay open it
  // changes nothing.
  const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return -1;
  if (!IsRegular(descriptor)) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

int OpenFileInPlace(const std::filesystem::path& path) {
  const int descriptor = OpenRegularFile(path, O_RDWR | O_CREAT | O_NOFOLLOW);
  struct stat status {};
  if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || status.st_nlink > 1)) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

int CreateFreshFile(const std::filesystem::path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool ReadyToReplace(const std::filesystem::path& replacement, const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return true;
  if (access(path.c_str(), W_OK) != 0) return false;
  const int descriptor = OpenRegularFile(replacement, O_RDONLY | O_NOFOLLOW);
  if (descriptor < 0) return false;
  const bool kept = fchmod(descriptor, status.st_mode & 0777) == 0;
  close(descriptor);
  return kept;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uint64_t ceiling) {
  const int descriptor = OpenRegularFile(path, O_RDONLY);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::vector<std::uint8_t>> bytes;
  if (fstat(descriptor, &status) == 0 && std::uint64_t(status.st_size) <= ceiling) {
    bytes.emplace(std::size_t(status.st_size));
    std::size_t got = 0;
    while (got < bytes->size()) {
      const ssize_t n = read(descriptor, bytes->data() + got, bytes->size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += std::size_t(n);
    }
    if (got != bytes->size()) bytes.reset();  // it shrank, or reading failed
  }
  close(descriptor);
  return bytes;
}

}  // namespace platform
