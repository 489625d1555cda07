// Rename(oldName, newName) — renames a file; TRUE on success. Differs: an
// existing file under the new name is replaced, in one step, which is what
// makes saving beside a file and renaming it over the file safe. Both names
// are in the folder that is written to.
#include <cstdio>
#include <string>

#include "shell/platform/host.h"
#include "shell/platform/internal.h"

BOOL Rename(CONST_STRPTR oldName, CONST_STRPTR newName) {
  const auto from = platform::HostWritePath(oldName);
  const auto to = platform::HostWritePath(newName);
  if (from.empty() || to.empty()) return FALSE;
  host::Current().Trace(std::string("Rename ") + oldName + " " + newName);
  return std::rename(from.c_str(), to.c_str()) == 0 ? TRUE : FALSE;
}
