// Every key that means something, for whoever looks for a free key or
// writes a help text. A screen's controls carry their own keys in its
// description (ScreenControl::shortcuts: A–D and 1–4 the answers, 5, T and
// P the helps, Esc back to the menu), which act on them in keyboard play
// and, while one of the game's controls has the focus, on the page. This
// table is the rest: the keys of the name, which the name entry screen
// reads itself, and the keys the hosts add. The help texts (README.md, the
// page's index.html, the manual page) name every key of both, and no other
// (tests/unit/key_help_test.cpp). A key in neither is free.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/host/window_input.h"

namespace keys {

// Where a key means what it does.
enum Where : unsigned {
  kDesktop = 1,       // the desktop's window, with keyboard play or without
  kKeyboardPlay = 2,  // the desktop's keyboard play (--keyboard) only
  kPage = 4,          // the web page
};

enum class Does {
  Name,             // the name entry's own: a space, the last character removed, the name ended
  FullScreen,       // the full screen and back
  NextControl,      // the focus to the next control that takes a click
  PreviousControl,  // the focus to the one before
  Act,              // the focused control acted on, as a click in its middle
};

struct Key {
  std::string_view name;  // as the help texts name it in English
  Does does;
  unsigned where;
  // The window's message the keymap makes of it (window_input.h); none
  // for a key its host keeps to itself. A Shift in the qualifier must be
  // held; other qualifiers do not matter.
  std::optional<window_input::KeyMessage> message;
};

std::span<const Key> Table();

// What a key does in keyboard play: the focus moved, or the focused
// control acted on; none for a key keyboard play passes on.
std::optional<Does> InKeyboardPlay(const window_input::KeyMessage& key);
// Whether the key means something on the page. The page keeps a Ctrl-key
// that does from the browser, and leaves it the others.
bool ForThePage(const window_input::KeyMessage& key);

}  // namespace keys
