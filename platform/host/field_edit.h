// A text field's edit as the keys that make it, for a host whose typing
// comes through a text field (the browser's, where a phone's keyboard,
// its autocorrection and its composition replace text rather than press
// keys): back from the end to where the two texts part, a Backspace for
// each character, then the characters that follow there, typed as the
// shared keymap types them (window_input::TypedText).
#pragma once

#include <string_view>
#include <vector>

#include "platform/host/window_input.h"

namespace field_edit {

// `before` and `after` are the field's text, UTF-8.
std::vector<window_input::KeyMessage> Keys(std::string_view before, std::string_view after);

}  // namespace field_edit
