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

// How many of the name's characters, from its start, the text typed: the
// game's name holds the field's characters that it took, in their order.
std::size_t NameCharactersIn(std::string_view text, std::string_view name) {
  std::size_t matched = 0, count = 0;
  for (std::size_t at = 0; at < text.size() && matched < name.size(); at = CharacterEnd(text, at)) {
    const std::size_t length = CharacterEnd(text, at) - at;
    if (CharacterEnd(name, matched) - matched == length && text.compare(at, length, name, matched, length) == 0) {
      matched += length;
      ++count;
    }
  }
  return count;
}

}  // namespace

std::vector<window_input::KeyMessage> Keys(std::string_view before, std::string_view after, std::string_view name) {
  std::size_t common = 0;
  while (common < before.size() && common < after.size()) {
    const std::size_t end = CharacterEnd(before, common);
    if (CharacterEnd(after, common) != end || before.compare(common, end - common, after, common, end - common) != 0) {
      break;
    }
    common = end;
  }
  std::size_t length = Characters(name);
  std::vector<window_input::KeyMessage> keys;
  // Each key with the name at its full length starts the game: it is the last that matters.
  const auto give = [&](const window_input::KeyMessage& key) {
    keys.push_back(key);
    return length < std::size_t(kNameLength);
  };
  for (std::size_t taken = NameCharactersIn(before.substr(0, common), name); length > taken; --length) {
    if (!give(*window_input::NamedKey(window_input::Key::Backspace, 0))) return keys;
  }
  // A character at a time, so that a long text costs no more than its first keys.
  for (std::size_t at = common; at < after.size(); at = CharacterEnd(after, at)) {
    for (const window_input::KeyMessage& key :
         window_input::TypedText(after.substr(at, CharacterEnd(after, at) - at), 0, false)) {
      if (!give(key)) return keys;
      ++length;
    }
  }
  return keys;
}

}  // namespace field_edit
