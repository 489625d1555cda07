// SDL keyboard events turned into the window's input messages by the
// keymap the window hosts share (window_input.h).
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/host/window_input.h"

namespace sdl_keys {

using window_input::KeyMessage;

// The messages of one SDL event, in order; none for events that are not
// keys. SDL's text events do not say which modifiers were held, so
// `typedWith` gives those of the key press that typed the text.
std::vector<KeyMessage> Translate(const SDL_Event& event, Uint16 typedWith);

}  // namespace sdl_keys
