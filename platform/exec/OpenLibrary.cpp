// OpenLibrary(name, version) — a handle for one of the libraries this program
// uses, or null. The libraries are built in, so any version up to ours is
// granted; a host may withhold one (tests do, to reach start-up's messages).
#include <array>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/internal.h"

namespace {
constexpr UWORD kLibraryVersion = 45;
constexpr std::array<std::string_view, 7> kKnownLibraries = {
    "dos.library",       "exec.library",     "intuition.library", "graphics.library",
    "datatypes.library", "diskfont.library", "gadtools.library"};
}  // namespace

Library* OpenLibrary(CONST_STRPTR name, ULONG version) {
  const std::string_view wanted = name;
  if (version > kLibraryVersion) return nullptr;
  for (const std::string_view known : kKnownLibraries) {
    if (known == wanted && host::Current().HasLibrary(known)) {
      host::Current().Trace("OpenLibrary " + std::string(known));
      return platform::Libraries().Add(std::make_unique<Library>(Library{known.data(), kLibraryVersion}));
    }
  }
  return nullptr;
}
