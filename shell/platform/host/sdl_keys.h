// SDL keyboard events turned into the window's input messages, as the
// platform's keymap would give them: a typed character is IDCMP_VANILLAKEY
// with its AmigaPL code, Ctrl+letter is 1–26, Return 13, Backspace 8, Tab 9,
// Esc 27, Del 127, and keys without a character are IDCMP_RAWKEY.
#pragma once

#include <SDL.h>

#include <vector>

#include "shell/platform/intuition.h"

namespace sdl_keys {

struct KeyMessage {
  ULONG messageClass;
  UWORD code;
  UWORD qualifier;
  bool operator==(const KeyMessage&) const = default;
};

// The messages of one SDL event, in order; none for events that are not
// keys. SDL's text events do not say which modifiers were held, so
// `typedWith` gives those of the key press that typed the text.
std::vector<KeyMessage> Translate(const SDL_Event& event, Uint16 typedWith);

}  // namespace sdl_keys
