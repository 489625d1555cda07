// DeleteFile(name) — removes a file; TRUE on success. Only a file of the
// folder that is written to can go: an installed game's shared data stays.
// A host that keeps the files elsewhere too keeps the folder before
// DeleteFile returns, TRUE only once it has.
#include <cstdio>

#include "platform/host.h"
#include "platform/internal.h"

BOOL DeleteFile(CONST_STRPTR name) {
  const auto path = platform::HostWritePath(name);
  return !path.empty() && std::remove(path.c_str()) == 0 && host::Current().Keep() ? TRUE : FALSE;
}
