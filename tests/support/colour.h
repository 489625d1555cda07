// A pixel's colour in a check: compared whole, and shown in hex, 0xAARRGGBB,
// when the check fails, where a decimal number says nothing.
#pragma once

#include <cstdint>
#include <iomanip>
#include <ostream>

struct Colour {
  std::uint32_t argb;
  bool operator==(const Colour&) const = default;
};

inline void PrintTo(const Colour& colour, std::ostream* out) {
  *out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << colour.argb << std::dec;
}
