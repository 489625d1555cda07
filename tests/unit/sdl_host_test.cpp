// The SDL host on SDL's offscreen video driver: a real SDL window that
// needs no display.
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/exec.h"
#include "platform/host/focus_ring.h"
#include "platform/host_window.h"
#include "platform/intuition.h"
#include "platform/screen_description.h"
#include "tests/support/colour.h"
#include "tests/support/offscreen_window.h"

TEST(SdlHost, ClicksRightAfterAResizeMapWithTheNewSize) {
  host::SdlHost sdl;
  Window* window = OpenOffscreenWindow(sdl, IDCMP_MOUSEBUTTONS);
  if (window == nullptr) GTEST_SKIP() << "SDL's offscreen video driver is not available";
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

// Keyboard play on the offscreen driver: the ring shows on the window's
// surface around the focused control and moves with Tab, the frame stays as
// the game drew it, and Return clicks in the middle of the control.
TEST(SdlHost, KeyboardPlaysRingIsOverThePictureNeverInTheFrame) {
  host::SdlHost sdl(true);
  Window* window = OpenOffscreenWindow(sdl, IDCMP_MOUSEBUTTONS | IDCMP_VANILLAKEY);
  if (window == nullptr) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  SDL_Window* shown = nullptr;
  for (Uint32 id = 1; id < 16 && shown == nullptr; ++id) shown = SDL_GetWindowFromID(id);
  ASSERT_NE(shown, nullptr);
  const BitMap& frame = *host_window::Frame();
  const std::vector<ULONG> drawn = frame.Pixels;
  const auto surfaceAt = [&](int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(shown);
    return Colour{static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF};
  };
  const Colour picture{frame.Pixels[0] & 0xFFFFFF};

  const ScreenDescription menu{.kind = ScreenKind::MainMenu,
                               .heading = "Menu",
                               .controls = {{.label = "Nowa gra", .hit = {100, 100, 199, 149}},
                                            {.label = "Koniec", .hit = {300, 300, 399, 349}}}};
  DescribeScreen(&menu);
  sdl.Rest();
  EXPECT_EQ(surfaceAt(97, 120), Colour{focus_ring::kOuter & 0xFFFFFF});
  EXPECT_EQ(surfaceAt(98, 120), Colour{focus_ring::kMiddle & 0xFFFFFF});
  EXPECT_EQ(surfaceAt(150, 99), Colour{focus_ring::kInner & 0xFFFFFF});
  EXPECT_EQ(surfaceAt(100, 120), picture);
  EXPECT_EQ(surfaceAt(298, 320), picture);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = SDL_GetWindowID(shown);
  key.key.keysym.sym = SDLK_TAB;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  sdl.Rest();
  EXPECT_EQ(surfaceAt(98, 120), picture) << "the old ring is gone";
  EXPECT_EQ(surfaceAt(298, 320), Colour{focus_ring::kMiddle & 0xFFFFFF});
  EXPECT_EQ(frame.Pixels, drawn) << "the ring went into the frame";

  key.key.keysym.sym = SDLK_RETURN;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  sdl.WaitForInput();
  auto* click = reinterpret_cast<IntuiMessage*>(GetMsg(window->UserPort));
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Class, IDCMP_MOUSEBUTTONS);
  EXPECT_EQ(click->Code, SELECTDOWN);
  EXPECT_EQ(window->MouseX, 349);
  EXPECT_EQ(window->MouseY, 324);
  ReplyMsg(&click->ExecMessage);
  while (IntuiMessage* message = reinterpret_cast<IntuiMessage*>(GetMsg(window->UserPort)))
    ReplyMsg(&message->ExecMessage);
  CloseWindow(window);
  host::Use(nullptr);
}
