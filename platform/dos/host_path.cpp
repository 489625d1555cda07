// Names of the platform's kind turned into paths of this machine. PROGDIR:
// is the program's own folder and then its shared one (progdir.h): a drawer
// alone, or an installed game's player's folder and shared data. A name is
// read from the first of those folders that has it, and written to the
// first folder only, which is created when missing; the shared data is
// never written.
// FONTS: is PROGDIR:fonts/, and a name without a volume is taken from
// PROGDIR: too. Any other volume does not exist here. Before a name is
// looked up to be read, the host may wait for it to arrive (host.h).
#include <optional>
#include <string_view>

#include "platform/host.h"
#include "platform/internal.h"
#include "platform/progdir.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The name's path under PROGDIR:, or none on a volume that does not exist here.
std::optional<fs::path> UnderProgdir(CONST_STRPTR name) {
  const std::string_view full = name;
  const auto colon = full.find(':');
  if (colon == std::string_view::npos) return fs::path(full);
  const std::string_view volume = full.substr(0, colon);
  if (volume == "PROGDIR") return fs::path(full.substr(colon + 1));
  if (volume == "FONTS") return fs::path("fonts") / full.substr(colon + 1);
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> HostPaths(CONST_STRPTR name) {
  const auto relative = UnderProgdir(name);
  if (!relative) return {};
  std::vector<fs::path> places;
  for (const fs::path& folder : {progdir::Current().own, progdir::Current().shared}) {
    if (!folder.empty()) places.push_back(folder / *relative);
  }
  return places;
}

fs::path HostPath(CONST_STRPTR name) {
  if (const auto relative = UnderProgdir(name)) host::Current().AwaitFile(relative->generic_string());
  const auto places = HostPaths(name);
  std::error_code error;
  for (const fs::path& place : places) {
    if (fs::exists(place, error)) return place;
  }
  return places.empty() ? fs::path() : places.front();
}

fs::path HostWritePath(CONST_STRPTR name) {
  const fs::path& own = progdir::Current().own;
  const auto places = HostPaths(name);
  if (own.empty() || places.empty()) return {};
  std::error_code error;
  fs::create_directories(own, error);
  return places.front();
}

}  // namespace platform
