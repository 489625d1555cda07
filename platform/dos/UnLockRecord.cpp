// UnLockRecord(file, offset, length) — lets go of a lock that LockRecord
// took on the file; TRUE when one was let go. Differs: as LockRecord, the
// whole file's lock, whatever the part.
#include <sys/file.h>

#include "platform/internal.h"

BOOL UnLockRecord(BPTR file, ULONG, ULONG) {
  return file != nullptr && flock(fileno(file->stream), LOCK_UN) == 0 ? TRUE : FALSE;
}
