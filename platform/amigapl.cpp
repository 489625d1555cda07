#include "platform/amigapl.h"

namespace amigapl {

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto code = NextCodePoint(utf8, at);
    if (!code) return std::nullopt;
    const auto byte = FromUnicode(*code);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

std::string ToUtf8(std::string_view amigaPL) {
  std::string out;
  out.reserve(amigaPL.size() * 2);
  for (const char c : amigaPL) {
    const char32_t code = ToUnicode(static_cast<unsigned char>(c));
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | code >> 6));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | code >> 12));
      out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

}  // namespace amigapl
