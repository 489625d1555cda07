// The SDL host on SDL's offscreen video driver: a real SDL window that
// needs no display.
#include "shell/platform/host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/platform/exec.h"
#include "shell/platform/intuition.h"

TEST(SdlHost, ClicksRightAfterAResizeMapWithTheNewSize) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  host::SdlHost sdl;
  host::Use(&sdl);
  const TagItem tags[] = {{WA_Width, 640}, {WA_Height, 480}, {WA_IDCMP, IDCMP_MOUSEBUTTONS}, {TAG_DONE, 0}};
  Window* window = OpenWindowTagList(nullptr, tags);
  if (window == nullptr) {
    host::Use(nullptr);
    GTEST_SKIP() << "SDL's offscreen video driver is not available";
  }
  sdl.Rest();  // the first present: the frame fills the window at scale 1
  SDL_Window* shown = nullptr;
  for (Uint32 id = 1; id < 16 && shown == nullptr; ++id) shown = SDL_GetWindowFromID(id);
  ASSERT_NE(shown, nullptr);

  // Clicks that come before the next present, each after a resize of its own.
  struct Case {
    int width, height, x, y;
    WORD frameX, frameY;
  };
  const Case cases[] = {
      {1280, 960, 700, 500, 350, 250},  // twice the size
      {1400, 960, 700, 500, 320, 250},  // twice, with 60 pixels of border on each side
      {640, 480, 600, 400, 600, 400},   // back to the frame's size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    SDL_SetWindowSize(shown, c.width, c.height);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(shown);
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = c.x;
    click.button.y = c.y;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    sdl.WaitForInput();
    EXPECT_EQ(window->MouseX, c.frameX);
    EXPECT_EQ(window->MouseY, c.frameY);
    while (IntuiMessage* message = reinterpret_cast<IntuiMessage*>(GetMsg(window->UserPort)))
      ReplyMsg(&message->ExecMessage);
  }
  CloseWindow(window);
  host::Use(nullptr);
}
