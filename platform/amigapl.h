// AmigaPL text: Latin-1 with sixteen positions given to Polish letters.
// Source files are UTF-8; `"…"_apl` turns a literal into AmigaPL bytes at
// compile time, so messages read as themselves in the code.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace amigapl {

// The Unicode code point of an AmigaPL byte.
constexpr char32_t ToUnicode(unsigned char byte) {
  switch (byte) {
    case 0xC2: return U'Ą';
    case 0xCA: return U'Ć';
    case 0xCB: return U'Ę';
    case 0xCE: return U'Ł';
    case 0xCF: return U'Ń';
    case 0xD4: return U'Ś';
    case 0xDA: return U'Ź';
    case 0xDB: return U'Ż';
    case 0xE2: return U'ą';
    case 0xEA: return U'ć';
    case 0xEB: return U'ę';
    case 0xEE: return U'ł';
    case 0xEF: return U'ń';
    case 0xF4: return U'ś';
    case 0xFA: return U'ź';
    case 0xFB: return U'ż';
    default: return byte;  // the rest is Latin-1
  }
}

// The AmigaPL byte of a code point, or nothing when the set has none.
constexpr std::optional<unsigned char> FromUnicode(char32_t code) {
  if (code > 0xFF) {
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
      if (ToUnicode(static_cast<unsigned char>(byte)) == code) return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
  }
  if (ToUnicode(static_cast<unsigned char>(code)) != code) return std::nullopt;  // a displaced Latin-1 letter
  return static_cast<unsigned char>(code);
}

// Decodes one UTF-8 sequence at `text[at]` and moves `at` past it; nothing
// when the sequence is malformed.
constexpr std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t extra = 0;
  char32_t code = lead;
  if (lead >= 0x80) {
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else
      return std::nullopt;
  }
  if (text.size() - at <= extra) return std::nullopt;
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  at += extra + 1;
  return code;
}

// UTF-8 to AmigaPL; nothing when the text is not UTF-8 or holds a character the set lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);
// AmigaPL to UTF-8; every byte has a character.
std::string ToUtf8(std::string_view amigaPL);

template <std::size_t N>
struct Utf8Literal {
  char text[N];
  consteval Utf8Literal(const char (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <Utf8Literal S>
consteval std::size_t EncodedSize() {
  std::size_t size = 0;
  for (std::size_t at = 0; at < S.view().size(); ++size) {
    const auto code = NextCodePoint(S.view(), at);
    if (!code || !FromUnicode(*code)) throw "not representable in AmigaPL";
  }
  return size;
}

template <Utf8Literal S>
struct Encoded {
  static constexpr auto bytes = [] {
    std::array<char, EncodedSize<S>() + 1> out{};
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
      out[i] = static_cast<char>(*FromUnicode(*NextCodePoint(S.view(), at)));
    }
    return out;
  }();
};

}  // namespace amigapl

// "Nie mogę otworzyć pliku!\n"_apl: the AmigaPL bytes, zero-terminated.
template <amigapl::Utf8Literal S>
constexpr std::string_view operator""_apl() {
  return {amigapl::Encoded<S>::bytes.data(), amigapl::Encoded<S>::bytes.size() - 1};
}
