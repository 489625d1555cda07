// The game in a real window: drabina [--keyboard]. With --keyboard it is
// played with keys alone (keyboard_play.h); any other argument is ignored,
// as the game reads none.
#include <algorithm>
#include <string_view>

#include "platform/host/find_progdir.h"
#include "platform/host/sdl/sdl_host.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  progdir::Use(host::FindProgdir(host::ProgramFolder()));
  const bool keyboardPlay =
      std::any_of(argv + 1, argv + argc, [](std::string_view arg) { return arg == "--keyboard"; });
  host::SdlHost sdl(keyboardPlay);
  host::Use(&sdl);
  return RunDrabina();
}
