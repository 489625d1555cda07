#include "shell/platform/host/window_input.h"

#include "shell/platform/amigapl.h"
#include "shell/platform/intuition/window_port.h"

namespace window_input {

void PostKey(Key key, int function) {
  switch (key) {
    case Key::Return: return window_port::Post(IDCMP_VANILLAKEY, 13);
    case Key::Backspace: return window_port::Post(IDCMP_VANILLAKEY, 8);
    case Key::Tab: return window_port::Post(IDCMP_VANILLAKEY, 9);
    case Key::Escape: return window_port::Post(IDCMP_VANILLAKEY, 27);
    case Key::Delete: return window_port::Post(IDCMP_VANILLAKEY, 127);
    case Key::Up: return window_port::Post(IDCMP_RAWKEY, 0x4C);
    case Key::Down: return window_port::Post(IDCMP_RAWKEY, 0x4D);
    case Key::Right: return window_port::Post(IDCMP_RAWKEY, 0x4E);
    case Key::Left: return window_port::Post(IDCMP_RAWKEY, 0x4F);
    case Key::Help: return window_port::Post(IDCMP_RAWKEY, 0x5F);
    case Key::F1:
      if (function >= 0 && function < 10) window_port::Post(IDCMP_RAWKEY, UWORD(0x50 + function));
      return;
  }
}

void PostControlLetter(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = char(letter - 'A' + 'a');
  if (letter >= 'a' && letter <= 'z') window_port::Post(IDCMP_VANILLAKEY, UWORD(letter - 'a' + 1), IEQUALIFIER_CONTROL);
}

void PostText(std::string_view utf8, UWORD qualifier) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto code = amigapl::NextCodePoint(utf8, at);
    if (!code) break;
    if (const auto byte = amigapl::FromUnicode(*code)) window_port::Post(IDCMP_VANILLAKEY, *byte, qualifier);
  }
}

void Ticks::Post(double now) {
  if (!focused_ || now < next_) return;
  window_port::Post(IDCMP_INTUITICKS, 0);
  next_ = now + kPeriodMilliseconds;
}

}  // namespace window_input
