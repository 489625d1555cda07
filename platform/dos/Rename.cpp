// Rename(oldName, newName) — renames a file; TRUE on success. Differs: an
// existing file under the new name is replaced, in one step, which is what
// makes saving beside a file and renaming it over the file safe; the file
// put in its place takes its mode. As on the platform, where a
// write-protected file can be neither replaced nor deleted, a file the
// caller may not write is not replaced. Both names are in the folder that
// is written to. A host that keeps the files elsewhere too keeps the
// folder before Rename returns (TRUE only once it has), and hears of a
// failure.
#include <cstdio>
#include <string>

#include "platform/host.h"
#include "platform/internal.h"
#include "platform/regular_files.h"

BOOL Rename(CONST_STRPTR oldName, CONST_STRPTR newName) {
  const auto from = platform::HostWritePath(oldName);
  const auto to = platform::HostWritePath(newName);
  if (!from.empty() && !to.empty()) {
    host::Current().Trace(std::string("Rename ") + oldName + " " + newName);
    if (platform::ReadyToReplace(from, to) && std::rename(from.c_str(), to.c_str()) == 0 && host::Current().Keep()) {
      return TRUE;
    }
  }
  host::Current().WriteFailed();
  return FALSE;
}
