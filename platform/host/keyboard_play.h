// Keyboard play: the game played without a mouse, on any host that keeps
// the screen's description (screen_description.h). A focus moves between
// the screen's controls; acting on one is a click inside its rectangle,
// which the host posts as it posts a mouse click, so the game's own rules
// decide what happens. A host playing so hands each key here first and does
// what comes back; the ring around the focused control it draws over the
// picture it shows, never into the window's frame.
//
// Tab, Down and Right move to the next control that takes a click now,
// Shift+Tab, Up and Left to the one before; Return and Space act on the
// focused one (the table of keys.h); a control's shortcut keys act on it
// wherever the focus is.
// While the name field has the focus every key but Tab is the game's, as
// typed. Any other key goes to the game unchanged, and so does every key on
// a screen with nothing to click. Keys typed on without a pause after the
// name screen has ended under them (the twelfth key of a name starts the
// game) are the name's too: until a pause, or Return typed into the name,
// they go to the game as typed, which takes no key outside the name screen,
// so they never answer a question the player has not seen, nor use a help.
#pragma once

#include <optional>

#include "platform/host/window_input.h"
#include "platform/screen_description.h"

namespace keyboard_play {

struct Action {
  enum class Kind {
    Key,    // post the key itself
    Click,  // post a click at (x, y)
    None,   // the key moved the focus, or acted on nothing
  };
  Kind kind = Kind::Key;
  WORD x = 0, y = 0;
  bool operator==(const Action&) const = default;
};

class Focus {
 public:
  // A screen described anew. On the same screen (its kind and heading
  // unchanged) the focus stays on its control, or moves on from one that no
  // longer takes a click; on another, it goes to the first that does.
  void Describe(const ScreenDescription& description);
  // `at`: when the key was pressed, in milliseconds of the host's clock.
  Action Press(const window_input::KeyMessage& key, double at);
  // Where the ring goes; nothing when no control has the focus.
  std::optional<Rectangle> Ring() const;
  // The focused control's index in the description, or -1.
  int Focused() const { return focused_; }

 private:
  // The next control from `from` in `step` direction that takes a click, or
  // -1 when none does.
  int Next(int from, int step) const;
  Action ClickOn(int control);

  ScreenDescription screen_;
  int focused_ = -1;
  bool typing_ = false;  // keys typed into the name field, and none since came after a pause
  double lastKeyAt_ = 0;
};

// Posts to the window what a key pressed at `at` comes to: the key itself,
// or a click.
void Post(Focus& focus, const window_input::KeyMessage& key, double at);

}  // namespace keyboard_play
