// CloseLibrary(library) — gives a handle from OpenLibrary back; null is ignored.
#include <string>

#include "platform/host.h"
#include "platform/internal.h"

void CloseLibrary(Library* library) {
  if (const auto closed = platform::Libraries().Take(library)) {
    host::Current().Trace("CloseLibrary " + std::string(closed->lib_Name));
  }
}
