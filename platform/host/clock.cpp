#include "platform/host/clock.h"

#include <ctime>

namespace host {

struct DateStamp LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateStampAt(std::int64_t(now) + local.tm_gmtoff);
}

}  // namespace host
