// A `.font` contents file from any bytes: nothing, or entries whose names
// are not empty and hold no zero byte.
#include <cstdint>
#include <span>

#include "platform/diskfont/disk_font_file.h"
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto entries = diskfont::ParseContents(std::span(data, size));
  if (!entries) return 0;
  Check(!entries->empty());
  for (const auto& entry : *entries) {
    Check(!entry.fileName.empty() && entry.fileName.size() < 256);
    Check(entry.fileName.find('\0') == std::string::npos);
  }
  return 0;
}
