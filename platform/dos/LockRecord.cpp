// LockRecord(file, offset, length, mode, timeout) — locks a part of an open
// file against the other programs that lock it; TRUE once the lock is held.
// REC_EXCLUSIVE waits up to `timeout` ticks for another program's lock to
// be let go; other modes are not offered. Differs: the whole file is
// locked, whatever the part (flock(2), as every copy of the game locks
// it); a file system without locks refuses at once; the wait is the
// machine's time, not the host's, since it waits for another process; the
// lock goes with Close as well as with UnLockRecord. In the browser, whose
// tabs take turns to write (host.h), the lock is held at once.
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/internal.h"

BOOL LockRecord(BPTR file, ULONG, ULONG, ULONG mode, ULONG timeout) {
  if (file == nullptr || mode != REC_EXCLUSIVE) return FALSE;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(1000LL * timeout / TICKS_PER_SECOND);
  for (;;) {
    if (flock(fileno(file->stream), LOCK_EX | LOCK_NB) == 0) return TRUE;
    if (errno != EWOULDBLOCK && errno != EINTR) return FALSE;
    if (Clock::now() >= deadline) return FALSE;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
