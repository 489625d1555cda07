#include "platform/host/keys.h"

namespace keys {
namespace {

using window_input::KeyMessage;

constexpr KeyMessage Typed(UWORD code, UWORD qualifier = 0) { return {IDCMP_VANILLAKEY, code, qualifier}; }
constexpr KeyMessage Raw(UWORD code) { return {IDCMP_RAWKEY, code, 0}; }

constexpr unsigned kEverywhere = kDesktop | kPage;

// A key with a Shift row comes before the same key without one.
constexpr Key kTable[] = {
    {"Ctrl-B", Does::Name, kEverywhere, Typed(2)},
    {"Backspace", Does::Name, kEverywhere, Typed(8)},
    {"Return", Does::Name, kEverywhere, Typed(13)},
    {"F11", Does::FullScreen, kEverywhere, std::nullopt},
    {"Shift-Tab", Does::PreviousControl, kKeyboardPlay | kPage, Typed(9, IEQUALIFIER_LSHIFT)},
    {"Tab", Does::NextControl, kKeyboardPlay | kPage, Typed(9)},
    {"Down", Does::NextControl, kKeyboardPlay, Raw(0x4D)},
    {"Right", Does::NextControl, kKeyboardPlay, Raw(0x4E)},
    {"Up", Does::PreviousControl, kKeyboardPlay, Raw(0x4C)},
    {"Left", Does::PreviousControl, kKeyboardPlay, Raw(0x4F)},
    {"Return", Does::Act, kKeyboardPlay | kPage, Typed(13)},
    {"Space", Does::Act, kKeyboardPlay | kPage, Typed(32)},
};

constexpr UWORD kShift = IEQUALIFIER_LSHIFT | IEQUALIFIER_RSHIFT;

bool Matches(const Key& row, const KeyMessage& key) {
  if (!row.message || row.message->messageClass != key.messageClass || row.message->code != key.code) return false;
  return (row.message->qualifier & kShift) == 0 || (key.qualifier & kShift) != 0;
}

}  // namespace

std::span<const Key> Table() { return kTable; }

std::optional<Does> InKeyboardPlay(const KeyMessage& key) {
  for (const Key& row : kTable) {
    if ((row.where & kKeyboardPlay) != 0 && row.does != Does::Name && Matches(row, key)) return row.does;
  }
  return std::nullopt;
}

bool ForThePage(const KeyMessage& key) {
  for (const Key& row : kTable) {
    if ((row.where & kPage) != 0 && Matches(row, key)) return true;
  }
  return false;
}

}  // namespace keys
