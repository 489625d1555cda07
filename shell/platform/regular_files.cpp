#include "shell/platform/regular_files.h"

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
  // Without O_NONBLOCK, opening a pipe would wait for a writer for ever; on
  // the regular files that stay open it changes nothing.
  const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return -1;
  if (!IsRegular(descriptor)) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

int CreateFreshFile(const std::filesystem::path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
