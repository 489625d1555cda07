// Close(file) — closes a file from Open; TRUE when everything written
// reached the disk. Differs: a written file is synced before it closes, so
// a file renamed into place after Close is whole even after a crash; and a
// host that keeps the files elsewhere too keeps the folder before Close
// returns (TRUE only once it has), and hears of a written file that did
// not reach the disk.
#include <unistd.h>

#include "platform/host.h"
#include "platform/internal.h"

BOOL Close(BPTR file) {
  auto owned = platform::Files().Take(file);
  if (!owned) return FALSE;
  bool ok = true;
  if (owned->writing) ok = std::fflush(owned->stream) == 0 && fsync(fileno(owned->stream)) == 0;
  ok = std::fclose(owned->stream) == 0 && ok;
  owned->stream = nullptr;
  if (!owned->writing) return ok ? TRUE : FALSE;
  ok = ok && host::Current().Keep();
  if (!ok) host::Current().WriteFailed();
  return ok ? TRUE : FALSE;
}
