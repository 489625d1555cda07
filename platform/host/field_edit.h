// A text field's edit as the keys that make it, for a host whose typing
// comes through a text field (the browser's, where a phone's keyboard,
// its autocorrection and its composition replace text rather than press
// keys): a Backspace for each character of the game's name that lies past
// where the two texts part, then the characters that follow there, typed
// as the shared keymap types them (window_input::TypedText).
#pragma once

#include <string_view>
#include <vector>

#include "platform/host/window_input.h"

namespace field_edit {

// The name takes this many characters; the key after them starts the game.
inline constexpr int kNameLength = 11;

// `before` and `after` are the field's text, `name` the game's name as the
// keys that typed it (lower case), all UTF-8. The Backspaces are counted
// against the name, not the field, which may hold characters the game did
// not take (q, v, ą in a composition): deleting one of those takes nothing
// back. Only the keys that can still matter are given: none after the one
// that comes with the name at its full length, which starts the game, each
// typed character counted as one the name takes.
std::vector<window_input::KeyMessage> Keys(std::string_view before, std::string_view after, std::string_view name);

}  // namespace field_edit
