// The game in a real window.
#include "shell/platform/host/find_progdir.h"
#include "shell/platform/host/sdl/sdl_host.h"
#include "shell/program.h"

int main() {
  progdir::Use(host::FindProgdir(host::ProgramFolder()));
  host::SdlHost sdl;
  host::Use(&sdl);
  return RunDrabina();
}
