#include "platform/graphics/copy_trace.h"

std::uint64_t NewPixelsName() {
  static std::uint64_t last = 0;
  return ++last;
}
