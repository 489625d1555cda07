// What a fuzz target holds of every input. A check that fails names its
// line and aborts, which libFuzzer reports with the input that made it.
#pragma once

#include <cstdio>
#include <cstdlib>

// The defaults are the caller's file and line: std::source_location would
// say the same, but the fuzz build's clang lacks it.
inline void Check(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: check failed\n", file, line);
  std::abort();
}
