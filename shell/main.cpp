// The game in a real window.
#include "shell/platform/host/sdl_host.h"
#include "shell/program.h"

int main() {
  host::SdlHost sdl;
  host::Use(&sdl);
  return RunDrabina();
}
