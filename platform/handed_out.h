// What the platform handed out and not yet taken back, as a host or a test
// sees it: the counts let tests check that every way out of a screen
// releases what it loaded, and a run that stops the program on any screen
// (a replay whose script runs out) frees the rest before the next.
#pragma once

#include <cstddef>

namespace platform {

struct LiveCounts {
  std::size_t libraries, windows, fonts, pictures, memoryBlocks, files;
  bool operator==(const LiveCounts&) const = default;
};

LiveCounts Live();
// Frees everything still handed out, for a run that starts afresh.
void ReleaseAll();

}  // namespace platform
