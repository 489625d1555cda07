#include "platform/host/find_progdir.h"

#include <cstdlib>

namespace host {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
  std::error_code error;
  const auto self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() : self.parent_path();
}

progdir::Folders FindProgdir(const fs::path& programFolder, const char* xdgDataHome, const char* home) {
  std::error_code error;
  const fs::path shared = (programFolder / DRABINA_DATA_FROM_PROGRAM).lexically_normal();
  if (fs::is_directory(programFolder / "grafika", error) || !fs::is_directory(shared, error)) {
    return {.own = programFolder, .shared = {}};
  }
  fs::path data;
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
    data = xdgDataHome;
  } else if (home != nullptr && fs::path(home).is_absolute()) {
    data = fs::path(home) / ".local" / "share";
  }
  return {.own = data.empty() ? fs::path() : data / "drabina", .shared = shared};
}

progdir::Folders FindProgdir(const fs::path& programFolder) {
  return FindProgdir(programFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace host
