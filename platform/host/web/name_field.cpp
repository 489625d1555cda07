// The page's text field for the phone's own keyboard (name_field.js): its
// edits come here and go to the game as keys through the shared keymap,
// as the desktop's keys do.
#include <emscripten.h>

#include <string>

#include "platform/host/field_edit.h"
#include "platform/host/web/web_host.h"
#include "platform/host/window_input.h"

// clang-format off
// The field's text before (0) or after (1) its last edit, and the game's
// name as the keys that typed it (2), UTF-8.
EM_JS(int, drabina_field_text_size, (int which), {
  return lengthBytesUTF8(Module.drabina.fieldEdit[which]) + 1;
});
EM_JS(void, drabina_field_text, (int which, char* text, int size), {
  stringToUTF8(Module.drabina.fieldEdit[which], text, size);
});
// clang-format on

namespace {

std::string FieldText(int which) {
  std::string text(std::size_t(drabina_field_text_size(which)), '\0');
  drabina_field_text(which, text.data(), int(text.size()));
  text.pop_back();
  return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void drabina_field_edited() {
  window_input::Post(field_edit::Keys(FieldText(0), FieldText(1), FieldText(2)));
  host::WebHost::InputCame();
}

EMSCRIPTEN_KEEPALIVE void drabina_field_return() {
  window_input::Post(window_input::NamedKey(window_input::Key::Return, 0));
  host::WebHost::InputCame();
}

}  // extern "C"
