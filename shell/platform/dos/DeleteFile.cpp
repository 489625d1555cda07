// DeleteFile(name) — removes a file; TRUE on success.
#include <cstdio>

#include "shell/platform/internal.h"

BOOL DeleteFile(CONST_STRPTR name) {
  const auto path = platform::HostPath(name);
  return !path.empty() && std::remove(path.c_str()) == 0 ? TRUE : FALSE;
}
