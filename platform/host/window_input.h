// What the window hosts share in turning a machine's input into the window's
// messages, as the platform's keymap gives them: a typed character is
// IDCMP_VANILLAKEY with its AmigaPL code, Ctrl+letter is 1–26, Return 13,
// Backspace 8, Tab 9, Esc 27, Del 127, and keys without a character are
// IDCMP_RAWKEY; and the rule of the timer ticks. Each host names its keys in
// its own way and maps them onto these.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/intuition.h"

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

// IDCMP_INTUITICKS about ten times a second while the window has focus and
// something happens. Every screen takes a tick as it takes any message and
// then does what the pointer and the frame call for (the menu lights the
// button under the pointer), so a tick that finds nothing changed since the
// last one changes nothing: after such a tick the ticks rest, and a program
// waiting for input has no timer, until input comes or the frame changes.
class Ticks {
 public:
  static constexpr double kPeriodMilliseconds = 100;

  void Start(double now) { next_ = now + kPeriodMilliseconds; }
  // Ticks come back a period after the focus does.
  void Focus(bool focused, double now);
  // Input came or the frame changed: ticks go on, the first a period
  // after this when they rested.
  void Stir(double now);
  // Posts a tick when one is due.
  void Post(double now);
  // When the host must look again, at the latest, for the next tick:
  // never (infinity) while they rest.
  double NextDue() const;

 private:
  double next_ = 0;
  bool focused_ = true;
  bool stirred_ = true;
};

// GetMsg on an empty port, as the screens that poll use it: the first look
// after something happened returns at once; another with nothing new since
// (no input, no drawing) waits for input without a timer, since such a
// screen does nothing else between its looks.
class EmptyLooks {
 public:
  // Input came or the frame changed.
  void Stir() { looked_ = false; }
  // Whether this look waits for input.
  bool Again() { return std::exchange(looked_, true); }

 private:
  bool looked_ = false;
};

}  // namespace window_input
