// SDL keyboard events as the window's input messages: what the name entry
// screen receives for each key.
#include "platform/host/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/key_names.h"

namespace {

using sdl_keys::KeyMessage;

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

}  // namespace

TEST(SdlKeys, KeysBecomeTheMessagesThePlatformsKeymapGives) {
  struct Case {
    const char* what;
    SDL_Event event;
    Uint16 typedWith;  // the modifiers held when the text was typed
    std::vector<KeyMessage> messages;
  };
  const Case cases[] = {
      {"a", Text("a"), KMOD_NONE, {{IDCMP_VANILLAKEY, 'a', 0}}},
      {"Shift+a", Text("A"), KMOD_LSHIFT, {{IDCMP_VANILLAKEY, 'A', IEQUALIFIER_LSHIFT}}},
      {"Alt+a", Text("a"), KMOD_LALT, {}},
      {"Super+a", Text("a"), KMOD_LGUI, {}},
      {"AltGr+a on a Polish layout", Text("ą"), KMOD_RALT, {{IDCMP_VANILLAKEY, 0xE2, 0}}},
      {"a Polish letter", Text("ż"), KMOD_NONE, {{IDCMP_VANILLAKEY, 0xFB, 0}}},
      {"a character AmigaPL lacks", Text("€"), KMOD_NONE, {}},
      {"two characters at once", Text("7b"), KMOD_NONE, {{IDCMP_VANILLAKEY, '7', 0}, {IDCMP_VANILLAKEY, 'b', 0}}},
      {"Ctrl+B", KeyDown(SDLK_b, KMOD_LCTRL), KMOD_NONE, {{IDCMP_VANILLAKEY, 2, IEQUALIFIER_CONTROL}}},
      {"Ctrl+Z", KeyDown(SDLK_z, KMOD_RCTRL), KMOD_NONE, {{IDCMP_VANILLAKEY, 26, IEQUALIFIER_CONTROL}}},
      {"b pressed: its character comes as text", KeyDown(SDLK_b, KMOD_NONE), KMOD_NONE, {}},
      {"Return", KeyDown(SDLK_RETURN, KMOD_NONE), KMOD_NONE, {{IDCMP_VANILLAKEY, 13, 0}}},
      {"keypad Enter", KeyDown(SDLK_KP_ENTER, KMOD_NONE), KMOD_NONE, {{IDCMP_VANILLAKEY, 13, 0}}},
      {"Backspace", KeyDown(SDLK_BACKSPACE, KMOD_NONE), KMOD_NONE, {{IDCMP_VANILLAKEY, 8, 0}}},
      {"Tab", KeyDown(SDLK_TAB, KMOD_NONE), KMOD_NONE, {{IDCMP_VANILLAKEY, 9, 0}}},
      {"Esc", KeyDown(SDLK_ESCAPE, KMOD_NONE), KMOD_NONE, {{IDCMP_VANILLAKEY, 27, 0}}},
      {"Del", KeyDown(SDLK_DELETE, KMOD_NONE), KMOD_NONE, {{IDCMP_VANILLAKEY, 127, 0}}},
      {"cursor up", KeyDown(SDLK_UP, KMOD_NONE), KMOD_NONE, {{IDCMP_RAWKEY, 0x4C, 0}}},
      {"F10", KeyDown(SDLK_F10, KMOD_NONE), KMOD_NONE, {{IDCMP_RAWKEY, 0x59, 0}}},
      {"Shift alone", KeyDown(SDLK_LSHIFT, KMOD_LSHIFT), KMOD_NONE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto messages = sdl_keys::Translate(c.event, c.typedWith);
    ASSERT_EQ(messages.size(), c.messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].messageClass, c.messages[i].messageClass);
      EXPECT_EQ(messages[i].code, c.messages[i].code);
      EXPECT_EQ(messages[i].qualifier, c.messages[i].qualifier);
    }
  }
}
