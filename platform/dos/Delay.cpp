// Delay(ticks) — waits ticks fiftieths of a second. Input that arrives
// meanwhile stays queued at the window.
#include "platform/host.h"

void Delay(LONG ticks) {
  if (ticks > 0) host::Current().Pause(ticks);
}
