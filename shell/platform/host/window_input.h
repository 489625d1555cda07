// What the window hosts share in turning a machine's input into the window's
// messages: the keys without a character of their own, typed text, and the
// rule of the timer ticks. Each host names its keys in its own way and maps
// them onto these.
#pragma once

#include <string_view>

#include "shell/platform/exec.h"

namespace window_input {

enum class Key { Return, Backspace, Tab, Escape, Delete, Up, Down, Right, Left, Help, F1 };

// A key by name: control characters as IDCMP_VANILLAKEY, the rest as
// IDCMP_RAWKEY. `function` counts F1 to F10 from 0 when key is F1.
void PostKey(Key key, int function = 0);
// Ctrl with a letter: the control character 1 to 26.
void PostControlLetter(char letter);
// One message a character; a character AmigaPL lacks is no key at all.
void PostText(std::string_view utf8, UWORD qualifier);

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
