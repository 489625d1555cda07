// Measures how long a window takes to show the answer to input: sends the
// input through XTest and reads the window's pixels back from the X server
// until a watched rectangle changes. Places are given in pixels of the
// 640 × 480 frame and mapped onto the window as the program scales it.
//   reaction_probe WINDOW SAMPLES move X1 Y1 X2 Y2 WATCH
//     the pointer goes from one point to the other and back, a sample a move
//   reaction_probe WINDOW SAMPLES click X Y WATCH [WATCH …]
//     a left click a sample; sample k watches the k-th rectangle (the last
//     one when fewer are given)
// WATCH is X,Y,WIDTH,HEIGHT. Prints each sample in milliseconds, one a line.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/frame_scaler.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
  int x, y, width, height;
};

struct Probe {
  Display* display;
  Window window;
  frame_scaler::Placement placement;
  int originX, originY;  // the window's top left corner on the screen

  int ToWindowX(int frameX) const { return placement.left + frameX * placement.scale + placement.scale / 2; }
  int ToWindowY(int frameY) const { return placement.top + frameY * placement.scale + placement.scale / 2; }

  std::vector<char> Capture(const Rect& frameRect) const {
    const int x = placement.left + frameRect.x * placement.scale, y = placement.top + frameRect.y * placement.scale;
    XImage* image = XGetImage(display, window, x, y, unsigned(frameRect.width * placement.scale),
                              unsigned(frameRect.height * placement.scale), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<char> bytes(image->data, image->data + std::size_t(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
  }

  // Milliseconds from `send` to the rectangle no longer showing `before`.
  template <typename Send>
  double Time(const Rect& watch, Send send) const {
    const std::vector<char> before = Capture(watch);
    const auto start = Clock::now();
    send();
    XFlush(display);
    while (Capture(watch) == before) {
      if (Clock::now() - start > std::chrono::seconds(2)) return -1;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  void MoveTo(int frameX, int frameY) const {
    XTestFakeMotionEvent(display, -1, originX + ToWindowX(frameX), originY + ToWindowY(frameY), CurrentTime);
  }
};

bool ParseRect(const char* text, Rect& rect) {
  return std::sscanf(text, "%d,%d,%d,%d", &rect.x, &rect.y, &rect.width, &rect.height) == 4;
}

int Usage() {
  std::fprintf(stderr,
               "usage: reaction_probe WINDOW SAMPLES move X1 Y1 X2 Y2 X,Y,W,H\n"
               "       reaction_probe WINDOW SAMPLES click X Y X,Y,W,H [X,Y,W,H ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "reaction_probe: cannot open the display\n");
    return 1;
  }
  const Window window = Window(std::strtoul(argv[1], nullptr, 0));
  const int samples = std::atoi(argv[2]);
  const std::string mode = argv[3];
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  Window child = 0;
  int originX = 0, originY = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &originX, &originY, &child);
  const Probe probe{display, window, frame_scaler::Fit(640, 480, attributes.width, attributes.height), originX,
                    originY};

  std::vector<double> times;
  if (mode == "move" && argc == 9) {
    const int x1 = std::atoi(argv[4]), y1 = std::atoi(argv[5]), x2 = std::atoi(argv[6]), y2 = std::atoi(argv[7]);
    Rect watch{};
    if (!ParseRect(argv[8], watch)) return Usage();
    probe.MoveTo(x1, y1);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < samples; ++i) {
      const bool there = i % 2 == 0;
      times.push_back(probe.Time(watch, [&] { probe.MoveTo(there ? x2 : x1, there ? y2 : y1); }));
      std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
  } else if (mode == "click" && argc >= 7) {
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]);
    std::vector<Rect> watches;
    for (int a = 6; a < argc; ++a) {
      Rect rect{};
      if (!ParseRect(argv[a], rect)) return Usage();
      watches.push_back(rect);
    }
    probe.MoveTo(x, y);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < samples; ++i) {
      const Rect& watch = watches[std::min<std::size_t>(std::size_t(i), watches.size() - 1)];
      times.push_back(probe.Time(watch, [&] {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
      }));
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
  } else {
    return Usage();
  }
  for (const double ms : times) std::printf("%.3f\n", ms);
  XCloseDisplay(display);
  return 0;
}
