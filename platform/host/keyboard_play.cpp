#include "platform/host/keyboard_play.h"

#include "platform/host/keys.h"

namespace keyboard_play {
namespace {

using window_input::KeyMessage;

constexpr UWORD kTab = 9;
constexpr UWORD kReturn = 13;
// Longer than between two keys of someone typing, shorter than reading a
// question and its answers.
constexpr double kTypingPause = 1000;

bool Typed(const KeyMessage& key, UWORD code) { return key.messageClass == IDCMP_VANILLAKEY && key.code == code; }

// Shortcuts are written in capitals; a letter acts whichever case it is typed in.
char Folded(UWORD code) { return code >= 'a' && code <= 'z' ? char(code - 'a' + 'A') : char(code); }

}  // namespace

void Focus::Describe(const ScreenDescription& description) {
  const bool sameScreen = description.kind == screen_.kind && description.heading == screen_.heading;
  const int was = focused_;
  screen_ = description;
  if (!sameScreen || was < 0 || was >= int(screen_.controls.size())) {
    focused_ = Next(-1, 1);
  } else if (!screen_.controls[was].available) {
    focused_ = Next(was, 1);
  }
}

int Focus::Next(int from, int step) const {
  const int count = int(screen_.controls.size());
  for (int i = 1; i <= count; ++i) {
    const int at = ((from + step * i) % count + count) % count;
    if (screen_.controls[at].available) return at;
  }
  return -1;
}

Action Focus::ClickOn(int control) {
  focused_ = control;
  const Rectangle& hit = screen_.controls[control].hit;
  return {Action::Kind::Click, WORD((hit.MinX + hit.MaxX) / 2), WORD((hit.MinY + hit.MaxY) / 2)};
}

Action Focus::Press(const KeyMessage& key, double at) {
  const bool tab = Typed(key, kTab);
  const bool onName = focused_ >= 0 && screen_.controls[focused_].kind == ControlKind::NameField;
  const bool typedOn = typing_ && at - lastKeyAt_ < kTypingPause;
  typing_ = (onName && !Typed(key, kReturn)) || (typedOn && !onName);
  lastKeyAt_ = at;
  if (typedOn && !onName) return {};
  if (screen_.controls.empty()) return {};
  if (onName && !tab) return {};
  const std::optional<keys::Does> does = keys::InKeyboardPlay(key);
  if (does == keys::Does::NextControl) {
    focused_ = Next(focused_, 1);
    return {Action::Kind::None};
  }
  if (does == keys::Does::PreviousControl) {
    focused_ = Next(focused_ < 0 ? 0 : focused_, -1);
    return {Action::Kind::None};
  }
  if (does == keys::Does::Act && focused_ >= 0) return ClickOn(focused_);
  if (key.messageClass == IDCMP_VANILLAKEY) {
    for (int i = 0; i < int(screen_.controls.size()); ++i) {
      const ScreenControl& control = screen_.controls[i];
      if (control.shortcuts.find(Folded(key.code)) == std::string::npos) continue;
      if (!control.available) return {Action::Kind::None};
      return ClickOn(i);
    }
  }
  return {};
}

std::optional<Rectangle> Focus::Ring() const {
  if (focused_ < 0) return std::nullopt;
  return screen_.controls[focused_].hit;
}

void Post(Focus& focus, const KeyMessage& key, double at) {
  const Action action = focus.Press(key, at);
  if (action.kind == Action::Kind::Key) window_input::Post(key);
  if (action.kind == Action::Kind::Click) window_input::Click(action.x, action.y);
}

}  // namespace keyboard_play
