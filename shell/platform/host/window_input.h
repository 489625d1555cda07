// What the window hosts share in turning a machine's input into the window's
// messages, as the platform's keymap gives them: a typed character is
// IDCMP_VANILLAKEY with its AmigaPL code, Ctrl+letter is 1–26, Return 13,
// Backspace 8, Tab 9, Esc 27, Del 127, and keys without a character are
// IDCMP_RAWKEY; and the rule of the timer ticks. Each host names its keys in
// its own way and maps them onto these.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/platform/intuition.h"

namespace window_input {

struct KeyMessage {
  ULONG messageClass;
  UWORD code;
  UWORD qualifier;
  bool operator==(const KeyMessage&) const = default;
};

enum class Key { Return, Backspace, Tab, Escape, Delete, Up, Down, Right, Left, Help, F1 };

// A key by name. `function` counts F1 to F10 from 0 when key is F1; any
// other function key is no message.
std::optional<KeyMessage> NamedKey(Key key, UWORD qualifier, int function = 0);
// Ctrl with a letter, either case: the control character 1 to 26.
std::optional<KeyMessage> ControlLetter(char letter, UWORD qualifier);
// One message a character; a character AmigaPL lacks is no key at all.
// With Alt or the logo key held (`altered`) the platform's keymap gives
// another character than the plain key's: the key's own ASCII character is
// no message then, while one the layout gives for the combination (AltGr+a:
// ą) comes through.
std::vector<KeyMessage> TypedText(std::string_view utf8, UWORD qualifier, bool altered);

// A click at (x, y) of the window, as a mouse gives it: the pointer moves
// there, then the button (SELECTDOWN or MENUDOWN) goes down and up.
void Click(WORD x, WORD y, UWORD down = SELECTDOWN);

void Post(const KeyMessage& key);
void Post(const std::optional<KeyMessage>& key);
void Post(const std::vector<KeyMessage>& keys);

// IDCMP_INTUITICKS about ten times a second while the window has focus.
class Ticks {
 public:
  static constexpr double kPeriodMilliseconds = 100;

  void Start(double now) { next_ = now + kPeriodMilliseconds; }
  void Focus(bool focused) { focused_ = focused; }
  // Posts a tick when one is due.
  void Post(double now);
  // When the host must look again, at the latest, for the next tick.
  double NextDue(double now) const { return focused_ ? next_ : now + 1000; }

 private:
  double next_ = 0;
  bool focused_ = true;
};

}  // namespace window_input
