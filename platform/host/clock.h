// The platform's date stamp from seconds since 1970 in local time.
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

}  // namespace host
