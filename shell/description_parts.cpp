#include "shell/description_parts.h"

#include "platform/amigapl.h"
#include "shell/places.h"

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) joined += part;
  return joined;
}

std::string ShownText(std::string_view amigaPL) {
  std::string shown;
  for (const char c : amigaPL) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && (code < 0x7F || code >= 0xA0)) shown += c;
  }
  const auto first = shown.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

void DescribeTitle(ScreenKind kind, std::string_view heading) {
  const ScreenDescription description{.kind = kind, .heading = std::string(heading)};
  DescribeScreen(&description);
}

ScreenControl BackToMenu(const Rectangle& leave) {
  return {.label = Owned("Wróć do menu"_apl), .hit = InsideWindow(leave), .shortcuts = "\x1b"};
}
