#include "platform/host/field_edit.h"

#include "platform/amigapl.h"

namespace field_edit {
namespace {

// Where the character at `at` ends; a malformed byte is a character of its own.
std::size_t CharacterEnd(std::string_view text, std::size_t at) {
  std::size_t end = at;
  return amigapl::NextCodePoint(text, end) ? end : at + 1;
}

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = CharacterEnd(text, at)) ++count;
  return count;
}

}  // namespace

std::vector<window_input::KeyMessage> Keys(std::string_view before, std::string_view after) {
  std::size_t common = 0;
  while (common < before.size() && common < after.size()) {
    const std::size_t end = CharacterEnd(before, common);
    if (CharacterEnd(after, common) != end || before.compare(common, end - common, after, common, end - common) != 0) {
      break;
    }
    common = end;
  }
  std::vector<window_input::KeyMessage> keys(Characters(before.substr(common)),
                                             *window_input::NamedKey(window_input::Key::Backspace, 0));
  const auto typed = window_input::TypedText(after.substr(common), 0, false);
  keys.insert(keys.end(), typed.begin(), typed.end());
  return keys;
}

}  // namespace field_edit
