#include "platform/host/window_input.h"

#include <algorithm>
#include <limits>

#include "platform/amigapl.h"
#include "platform/host_window.h"

namespace window_input {

std::optional<KeyMessage> NamedKey(Key key, UWORD qualifier, int function) {
  const auto vanilla = [&](UWORD code) { return KeyMessage{IDCMP_VANILLAKEY, code, qualifier}; };
  const auto raw = [&](UWORD code) { return KeyMessage{IDCMP_RAWKEY, code, qualifier}; };
  switch (key) {
    case Key::Return: return vanilla(13);
    case Key::Backspace: return vanilla(8);
    case Key::Tab: return vanilla(9);
    case Key::Escape: return vanilla(27);
    case Key::Delete: return vanilla(127);
    case Key::Up: return raw(0x4C);
    case Key::Down: return raw(0x4D);
    case Key::Right: return raw(0x4E);
    case Key::Left: return raw(0x4F);
    case Key::Help: return raw(0x5F);
    case Key::F1:
      if (function >= 0 && function < 10) return raw(UWORD(0x50 + function));
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<KeyMessage> ControlLetter(char letter, UWORD qualifier) {
  if (letter >= 'A' && letter <= 'Z') letter = char(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return KeyMessage{IDCMP_VANILLAKEY, UWORD(letter - 'a' + 1), qualifier};
}

std::vector<KeyMessage> TypedText(std::string_view utf8, UWORD qualifier, bool altered) {
  std::vector<KeyMessage> messages;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto code = amigapl::NextCodePoint(utf8, at);
    if (!code) break;
    if (altered && *code < 0x80) continue;
    if (const auto byte = amigapl::FromUnicode(*code)) messages.push_back({IDCMP_VANILLAKEY, *byte, qualifier});
  }
  return messages;
}

void Click(WORD x, WORD y, UWORD down) {
  host_window::MovePointer(x, y);
  host_window::Post(IDCMP_MOUSEMOVE, 0);
  host_window::Post(IDCMP_MOUSEBUTTONS, down);
  host_window::Post(IDCMP_MOUSEBUTTONS, down | IECODE_UP_PREFIX);
}

void Post(const KeyMessage& key) { host_window::Post(key.messageClass, key.code, key.qualifier); }

void Post(const std::optional<KeyMessage>& key) {
  if (key) Post(*key);
}

void Post(const std::vector<KeyMessage>& keys) {
  for (const KeyMessage& key : keys) Post(key);
}

void Ticks::Focus(bool focused, double now) {
  if (focused && !focused_) {
    stirred_ = true;
    next_ = std::max(next_, now + kPeriodMilliseconds);
  }
  focused_ = focused;
}

void Ticks::Stir(double now) {
  if (stirred_) return;
  stirred_ = true;
  next_ = std::max(next_, now + kPeriodMilliseconds);
}

void Ticks::Post(double now) {
  if (!focused_ || !stirred_ || now < next_) return;
  host_window::Post(IDCMP_INTUITICKS, 0);
  next_ = now + kPeriodMilliseconds;
  stirred_ = false;
}

double Ticks::NextDue() const { return focused_ && stirred_ ? next_ : std::numeric_limits<double>::infinity(); }

}  // namespace window_input
