// Names of the platform's kind turned into paths of this machine: PROGDIR:
// is the drawer, FONTS: its fonts/ folder, a name without a volume is taken
// from the drawer too. Any other volume does not exist here.
#include <string_view>

#include "shell/platform/host/host.h"
#include "shell/platform/internal.h"

namespace platform {

std::filesystem::path HostPath(CONST_STRPTR name) {
  const std::string_view full = name;
  const auto colon = full.find(':');
  const std::filesystem::path& drawer = host::Current().Drawer();
  if (colon == std::string_view::npos) return drawer / full;
  const std::string_view volume = full.substr(0, colon);
  const std::string_view rest = full.substr(colon + 1);
  if (volume == "PROGDIR") return drawer / rest;
  if (volume == "FONTS") return drawer / "fonts" / rest;
  return {};
}

}  // namespace platform
