#include "platform/host/sdl/sdl_keys.h"

#include <optional>

namespace sdl_keys {
namespace {

using window_input::Key;

UWORD Qualifier(Uint16 modifiers) {
  UWORD qualifier = 0;
  if (modifiers & KMOD_LSHIFT) qualifier |= IEQUALIFIER_LSHIFT;
  if (modifiers & KMOD_RSHIFT) qualifier |= IEQUALIFIER_RSHIFT;
  if (modifiers & KMOD_CAPS) qualifier |= IEQUALIFIER_CAPSLOCK;
  if (modifiers & KMOD_CTRL) qualifier |= IEQUALIFIER_CONTROL;
  return qualifier;
}

std::optional<KeyMessage> Named(SDL_Keycode key, UWORD qualifier) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return window_input::NamedKey(Key::Return, qualifier);
    case SDLK_BACKSPACE: return window_input::NamedKey(Key::Backspace, qualifier);
    case SDLK_TAB: return window_input::NamedKey(Key::Tab, qualifier);
    case SDLK_ESCAPE: return window_input::NamedKey(Key::Escape, qualifier);
    case SDLK_DELETE: return window_input::NamedKey(Key::Delete, qualifier);
    case SDLK_UP: return window_input::NamedKey(Key::Up, qualifier);
    case SDLK_DOWN: return window_input::NamedKey(Key::Down, qualifier);
    case SDLK_RIGHT: return window_input::NamedKey(Key::Right, qualifier);
    case SDLK_LEFT: return window_input::NamedKey(Key::Left, qualifier);
    case SDLK_HELP: return window_input::NamedKey(Key::Help, qualifier);
    default:
      if (key >= SDLK_F1 && key <= SDLK_F10) return window_input::NamedKey(Key::F1, qualifier, int(key - SDLK_F1));
      return std::nullopt;
  }
}

std::optional<KeyMessage> FromKeyDown(const SDL_Keysym& key) {
  const UWORD qualifier = Qualifier(key.mod);
  if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return window_input::ControlLetter(char(key.sym), qualifier);
  }
  return Named(key.sym, qualifier);
}

}  // namespace

std::vector<KeyMessage> Translate(const SDL_Event& event, Uint16 typedWith) {
  if (event.type == SDL_KEYDOWN) {
    if (const auto key = FromKeyDown(event.key.keysym)) return {*key};
    return {};
  }
  if (event.type == SDL_TEXTINPUT) {
    return window_input::TypedText(event.text.text, Qualifier(typedWith), (typedWith & (KMOD_ALT | KMOD_GUI)) != 0);
  }
  return {};
}

}  // namespace sdl_keys
