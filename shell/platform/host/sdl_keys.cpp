#include "shell/platform/host/sdl_keys.h"

#include <string_view>

#include "shell/platform/amigapl.h"

namespace sdl_keys {
namespace {

UWORD Qualifier(Uint16 modifiers) {
  UWORD qualifier = 0;
  if (modifiers & KMOD_LSHIFT) qualifier |= IEQUALIFIER_LSHIFT;
  if (modifiers & KMOD_RSHIFT) qualifier |= IEQUALIFIER_RSHIFT;
  if (modifiers & KMOD_CAPS) qualifier |= IEQUALIFIER_CAPSLOCK;
  if (modifiers & KMOD_CTRL) qualifier |= IEQUALIFIER_CONTROL;
  return qualifier;
}

// Keys without a character reach the program as raw key codes.
UWORD RawKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return 0x4C;
    case SDLK_DOWN: return 0x4D;
    case SDLK_RIGHT: return 0x4E;
    case SDLK_LEFT: return 0x4F;
    case SDLK_HELP: return 0x5F;
    default:
      if (key >= SDLK_F1 && key <= SDLK_F10) return UWORD(0x50 + (key - SDLK_F1));
      return 0xFFFF;
  }
}

// Control keys that the keymap gives a character code of their own.
UWORD ControlCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_ESCAPE: return 27;
    case SDLK_DELETE: return 127;
    default: return 0;
  }
}

std::vector<KeyMessage> FromKeyDown(const SDL_Keysym& key) {
  const UWORD qualifier = Qualifier(key.mod);
  if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return {{IDCMP_VANILLAKEY, UWORD(key.sym - SDLK_a + 1), qualifier}};
  }
  if (const UWORD code = ControlCode(key.sym)) return {{IDCMP_VANILLAKEY, code, qualifier}};
  if (const UWORD raw = RawKeyCode(key.sym); raw != 0xFFFF) return {{IDCMP_RAWKEY, raw, qualifier}};
  return {};
}

// One message a character; a character AmigaPL lacks is no key at all.
// With Alt or the logo key held, the platform's keymap gives another
// character than the plain key's: the key's own ASCII character, which SDL
// reports all the same, is no message then, while a character the layout
// gives for that combination (AltGr+a: ą) comes through.
std::vector<KeyMessage> FromText(std::string_view text, Uint16 typedWith) {
  const bool altered = (typedWith & (KMOD_ALT | KMOD_GUI)) != 0;
  const UWORD qualifier = Qualifier(typedWith);
  std::vector<KeyMessage> messages;
  for (std::size_t at = 0; at < text.size();) {
    const auto codePoint = amigapl::NextCodePoint(text, at);
    if (!codePoint) break;
    if (altered && *codePoint < 0x80) continue;
    if (const auto byte = amigapl::FromUnicode(*codePoint)) messages.push_back({IDCMP_VANILLAKEY, *byte, qualifier});
  }
  return messages;
}

}  // namespace

std::vector<KeyMessage> Translate(const SDL_Event& event, Uint16 typedWith) {
  if (event.type == SDL_KEYDOWN) return FromKeyDown(event.key.keysym);
  if (event.type == SDL_TEXTINPUT) return FromText(event.text.text, typedWith);
  return {};
}

}  // namespace sdl_keys
