// DateStamp(date) — fills date with the host's local time and gives it back.
#include "platform/host.h"

struct DateStamp* DateStamp(struct DateStamp* date) {
  *date = host::Current().Now();
  return date;
}
