// The window's key messages in a failing check, by name as a player calls
// them ("Return", "Ctrl-B", "'ż'", "Up with Shift"), not as the numbers of
// their class, code and qualifier.
#pragma once

#include <ios>
#include <ostream>
#include <string>

#include "platform/amigapl.h"
#include "platform/host/window_input.h"

namespace window_input {

inline std::string KeyName(const KeyMessage& key) {
  static constexpr struct {
    Key key;
    const char* name;
  } kNamed[] = {{Key::Return, "Return"}, {Key::Backspace, "Backspace"}, {Key::Tab, "Tab"},
                {Key::Escape, "Esc"},    {Key::Delete, "Del"},          {Key::Up, "Up"},
                {Key::Down, "Down"},     {Key::Right, "Right"},         {Key::Left, "Left"},
                {Key::Help, "Help"}};
  for (const auto& [named, name] : kNamed) {
    const auto message = NamedKey(named, 0);
    if (message->messageClass == key.messageClass && message->code == key.code) return name;
  }
  for (int function = 0; function < 10; ++function) {
    const auto message = NamedKey(Key::F1, 0, function);
    if (message->messageClass == key.messageClass && message->code == key.code)
      return "F" + std::to_string(function + 1);
  }
  if (key.messageClass == IDCMP_VANILLAKEY && key.code == ' ') return "Space";
  if (key.messageClass == IDCMP_VANILLAKEY && key.code >= 1 && key.code <= 26) {
    return std::string("Ctrl-") + char('A' + key.code - 1);
  }
  const bool printable = (key.code >= 0x20 && key.code < 0x7F) || (key.code >= 0xA0 && key.code <= 0xFF);
  if (key.messageClass == IDCMP_VANILLAKEY && printable)
    return "'" + amigapl::ToUtf8(std::string(1, char(key.code))) + "'";
  return (key.messageClass == IDCMP_RAWKEY ? "raw key " : "class " + std::to_string(key.messageClass) + " key ") +
         std::to_string(key.code);
}

inline void PrintTo(const KeyMessage& key, std::ostream* out) {
  *out << KeyName(key);
  if (key.qualifier & (IEQUALIFIER_LSHIFT | IEQUALIFIER_RSHIFT)) *out << " with Shift";
  if (key.qualifier & IEQUALIFIER_CONTROL) *out << " with Ctrl";
  if (key.qualifier & IEQUALIFIER_CAPSLOCK) *out << " with Caps Lock";
}

}  // namespace window_input
