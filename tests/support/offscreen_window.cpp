#include "tests/support/offscreen_window.h"

#include <cstdlib>

Window* OpenOffscreenWindow(host::SdlHost& sdl, ULONG idcmp) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  host::Use(&sdl);
  const TagItem tags[] = {{WA_Width, 640}, {WA_Height, 480}, {WA_IDCMP, idcmp}, {TAG_DONE, 0}};
  Window* window = OpenWindowTagList(nullptr, tags);
  if (window == nullptr) host::Use(nullptr);
  return window;
}
