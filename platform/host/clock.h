// The platform's date stamp: from seconds since 1970 in local time, and
// from the machine's clock, as the window hosts read it.
#pragma once

#include <cstdint>

#include "platform/dos.h"

namespace host {

// Seconds from 1 January 1970 to 1 January 1978, where date stamps count from.
inline constexpr std::int64_t kDateStampEpoch = 252460800;

constexpr struct DateStamp DateStampAt(std::int64_t localSeconds, std::int64_t extraTicks = 0) {
  const std::int64_t ticks = (localSeconds - kDateStampEpoch) * TICKS_PER_SECOND + extraTicks;
  constexpr std::int64_t kTicksPerMinute = 60 * TICKS_PER_SECOND;
  constexpr std::int64_t kTicksPerDay = 1440 * kTicksPerMinute;
  return {static_cast<LONG>(ticks / kTicksPerDay), static_cast<LONG>(ticks % kTicksPerDay / kTicksPerMinute),
          static_cast<LONG>(ticks % kTicksPerMinute)};
}

// Now on the machine's clock, in its local time (the platform's clock runs
// in local time, with no zone).
struct DateStamp LocalNow();

}  // namespace host
