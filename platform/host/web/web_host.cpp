#include "platform/host/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/amigapl.h"
#include "platform/host/clock.h"
#include "platform/host/description_json.h"
#include "platform/host/keys.h"
#include "platform/host/spoken_description.h"
#include "platform/host/web/touch_input.h"
#include "platform/host/window_input.h"
#include "platform/host_window.h"

// The bodies of EM_JS are JavaScript, which clang-format would mangle.
// clang-format off
// The page's side of the host: Module.drabina, made by wait.js, and what
// the scripts after it define on it (each script's header says what).
// Sleeps until `ms` pass (Infinity: no timer) or, while it waits for input,
// input wakes it; `state` tells the page (and its test) what the program is
// doing meanwhile: 1 a pause, 2 waiting for input.
EM_JS(void, drabina_wait, (double ms, int state), {
  Asyncify.handleSleep(function(wakeUp) { Module.drabina.sleep(ms, state, wakeUp); });
});
EM_JS(void, drabina_wake, (), { Module.drabina.wake(); });
EM_JS(void, drabina_draw, (const void* rgba, int width, int height, const int* rects, int count), {
  Module.drabina.draw(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height,
                      HEAP32.subarray(rects >> 2, (rects >> 2) + count * 4));
});
EM_JS(void, drabina_console, (const char* utf8), { console.log(UTF8ToString(utf8)); });
// The canvas's size on the page, in CSS pixels, as canvas.js last made it.
EM_JS(void, drabina_canvas_shown, (double* width, double* height), {
  HEAPF64[width >> 3] = Module.drabina.shown.width;
  HEAPF64[height >> 3] = Module.drabina.shown.height;
});
// Returns once this tab may write, with the storage's files read back, or
// once it is clear that it may not in time: that turn's Keeps then fail.
EM_JS(void, drabina_take_turn, (), {
  Asyncify.handleSleep(function(wakeUp) { Module.drabina.takeTurn(wakeUp); });
});
// Returns once the storage holds the folder as it is (1) or could not (0).
EM_JS(int, drabina_keep, (), {
  return Asyncify.handleSleep(function(wakeUp) {
    Module.drabina.keep(function(kept) { wakeUp(kept ? 1 : 0); });
  });
});
EM_JS(void, drabina_end_turn, (int saved), {
  Module.drabina.endTurn();
  Module.drabina.saved(saved !== 0);
});
// Never returns: the program's stack is set aside for good, and the page
// stays as the program left it.
EM_JS(void, drabina_end, (), { Asyncify.handleSleep(function() {}); });
EM_JS(void, drabina_toggle_fullscreen, (), { Module.drabina.toggleFullscreen(); });
EM_JS(void, drabina_closing_card, (int saved), { Module.drabina.closingCard(saved !== 0); });
EM_JS(void, drabina_describe, (const char* json), { Module.drabina.describe(JSON.parse(UTF8ToString(json))); });
EM_JS(void, drabina_between_games, (int between), { Module.drabina.betweenGames(between !== 0); });
EM_JS(double, drabina_test_clock, (), {
  const value = new URLSearchParams(location.search).get('zegar');
  return value === null || !/^[0-9]+$/.test(value) ? -1 : Number(value);
});
// clang-format on

namespace host {
namespace {

// Each rectangle put on the canvas costs about as much as this many pixels
// more: two rectangles whose box adds fewer are put as the box, whose other
// pixels the canvas already shows.
constexpr long kPixelsAPut = 4096;

// Rectangles as x, y, width, height each.
void MergeNearRects(std::vector<int>& rects) {
  const auto area = [](long width, long height) { return width * height; };
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < rects.size() && !merged; a += 4) {
      for (std::size_t b = a + 4; b < rects.size() && !merged; b += 4) {
        const int left = std::min(rects[a], rects[b]), top = std::min(rects[a + 1], rects[b + 1]);
        const int right = std::max(rects[a] + rects[a + 2], rects[b] + rects[b + 2]);
        const int bottom = std::max(rects[a + 1] + rects[a + 3], rects[b + 1] + rects[b + 3]);
        if (area(right - left, bottom - top) - area(rects[a + 2], rects[a + 3]) - area(rects[b + 2], rects[b + 3]) >
            kPixelsAPut) {
          continue;
        }
        rects[a] = left, rects[a + 1] = top, rects[a + 2] = right - left, rects[a + 3] = bottom - top;
        rects.erase(rects.begin() + long(b), rects.begin() + long(b) + 4);
        merged = true;
      }
    }
  }
}

constexpr const char* kCanvas = "#canvas";
constexpr const char* kCloseButton = "#zamknij";
WebHost* displayed = nullptr;  // the host whose display is open, which input stirs
// Each handler ends with InputCame: the program runs again as soon as the
// page lets it.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
  static_cast<WebHost*>(data)->MovePointer(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    host_window::Post(IDCMP_MOUSEMOVE, 0);
  } else {
    const bool up = type == EMSCRIPTEN_EVENT_MOUSEUP;
    if (event->button == 0) host_window::Post(IDCMP_MOUSEBUTTONS, up ? SELECTUP : SELECTDOWN);
    if (event->button == 2) host_window::Post(IDCMP_MOUSEBUTTONS, up ? MENUUP : MENUDOWN);
  }
  WebHost::InputCame();
  return type != EMSCRIPTEN_EVENT_MOUSEMOVE;
}

// The page's key names onto the window's keys. True when the key was the
// program's, so the browser does nothing more with it.
bool PostKey(const EmscriptenKeyboardEvent& event) {
  using window_input::Key;
  const std::string_view key = event.key;
  // 229: an input method's key, whose text comes through the page's text field.
  if (event.metaKey || event.keyCode == 229) return false;
  if (key == "F11") {  // keys.h
    drabina_toggle_fullscreen();
    return true;
  }
  std::size_t at = 0;
  const bool oneCharacter = amigapl::NextCodePoint(key, at).has_value() && at == key.size();
  if (oneCharacter && event.ctrlKey && !event.altKey) {
    const auto letter = window_input::ControlLetter(key[0], IEQUALIFIER_CONTROL);
    window_input::Post(letter);
    // One the game has a use for (keys.h: Ctrl-B, the name's space) is the
    // game's alone; the others stay the browser's too.
    return letter && keys::ForThePage(*letter);
  }
  if (oneCharacter) {
    window_input::Post(window_input::TypedText(key, event.shiftKey ? IEQUALIFIER_LSHIFT : 0, event.altKey));
    return true;
  }
  static constexpr std::pair<std::string_view, Key> kNamed[] = {{"Enter", Key::Return},   {"Backspace", Key::Backspace},
                                                                {"Tab", Key::Tab},        {"Escape", Key::Escape},
                                                                {"Delete", Key::Delete},  {"ArrowUp", Key::Up},
                                                                {"ArrowDown", Key::Down}, {"ArrowRight", Key::Right},
                                                                {"ArrowLeft", Key::Left}, {"Help", Key::Help}};
  for (const auto& [name, named] : kNamed) {
    if (key == name) {
      window_input::Post(window_input::NamedKey(named, 0));
      return named != Key::Tab;  // Tab also moves the page's focus, to the screen's buttons among others
    }
  }
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    const int number = std::atoi(std::string(key.substr(1)).c_str());
    // F5 and the like still reload the page as the player expects.
    if (number >= 1 && number <= 10) window_input::Post(window_input::NamedKey(Key::F1, 0, number - 1));
  }
  return false;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void*) {
  const bool taken = PostKey(*event);
  WebHost::InputCame();
  return taken;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* data) {
  static_cast<WebHost*>(data)->Focus(type == EMSCRIPTEN_EVENT_FOCUS);
  WebHost::InputCame();
  return false;
}

EM_BOOL OnCloseButton(int, const EmscriptenMouseEvent*, void*) {
  host_window::Post(IDCMP_CLOSEWINDOW, 0);
  WebHost::InputCame();
  return true;
}

}  // namespace

// A button of the page's copy of the screen acted on: a click at (x, y), as
// the mouse gives it (mirror.js).
extern "C" EMSCRIPTEN_KEEPALIVE void drabina_click(int x, int y) {
  window_input::Click(WORD(x), WORD(y));
  WebHost::InputCame();
}

WebHost::WebHost() : startedAt_(emscripten_get_now()), testClock_(drabina_test_clock()) {}

WebHost::~WebHost() { CloseDisplay(); }

bool WebHost::OpenDisplay() {
  emscripten_set_mousedown_callback(kCanvas, this, false, OnMouse);
  emscripten_set_mouseup_callback(kCanvas, this, false, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, this, false, OnMouse);
  ListenForTouch(kCanvas, this);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnKey);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnFocus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnFocus);
  emscripten_set_click_callback(kCloseButton, this, false, OnCloseButton);
  StartTicks();
  displayOpen_ = true;
  displayed = this;
  return true;
}

void WebHost::CloseDisplay() {
  if (!displayOpen_) return;
  emscripten_html5_remove_all_event_listeners();
  displayOpen_ = false;
  displayed = nullptr;
}

void WebHost::WriteOutput(std::string_view amigaPL) {
  pendingOutput_ += amigapl::ToUtf8(amigaPL);
  for (std::size_t end; (end = pendingOutput_.find('\n')) != std::string::npos;) {
    drabina_console(pendingOutput_.substr(0, end).c_str());
    pendingOutput_.erase(0, end + 1);
  }
}

struct DateStamp WebHost::Now() {
  if (testClock_ >= 0) {
    return DateStampAt(std::int64_t(testClock_),
                       std::int64_t((emscripten_get_now() - startedAt_) * TICKS_PER_SECOND / 1000));
  }
  return LocalNow();
}

void WebHost::Describe(const ScreenDescription& description) { undescribed_.push_back(description); }

void WebHost::ShowDescription() {
  if (undescribed_.empty()) return;
  // Each description's news against the one before it, the screens that
  // came and went since the last copy included.
  std::vector<std::string> news;
  for (ScreenDescription& next : undescribed_) {
    const std::vector<std::string> said = spoken::News(described_ ? &*described_ : nullptr, next);
    news.insert(news.end(), said.begin(), said.end());
    described_ = std::move(next);
  }
  undescribed_.clear();
  drabina_describe(description_json::Json(*described_, news).c_str());
  // A new build may take over only on the screens a game never shows (offline.js).
  const ScreenKind kind = described_->kind;
  drabina_between_games(kind == ScreenKind::MainMenu || kind == ScreenKind::Information ||
                        kind == ScreenKind::BestResults);
}

void WebHost::End(LONG) {
  if (!pendingOutput_.empty()) WriteOutput("\n");
  EndTurn();
  CloseDisplay();
  drabina_closing_card(!unsaved_);
  drabina_end();
  __builtin_unreachable();
}

void WebHost::MovePointer(double x, double y) {
  // The canvas is shown at whatever size fits the page (canvas.js).
  const BitMap* frame = host_window::Frame();
  double width = 0, height = 0;
  drabina_canvas_shown(&width, &height);
  if (frame == nullptr || width <= 0 || height <= 0) return;
  host_window::MovePointer(WORD(std::floor(x * frame->Width / width)), WORD(std::floor(y * frame->Height / height)));
}

double WebHost::Milliseconds() { return emscripten_get_now(); }

bool WebHost::Show(BitMap* frame) {
  const bool drawn = frame != nullptr && !frame->damage.Empty();
  if (drawn) Present(*frame);
  ShowDescription();
  return drawn;
}

void WebHost::Sleep(double milliseconds, bool forInput) { drabina_wait(milliseconds, forInput ? 2 : 1); }

void WebHost::Present(BitMap& frame) {
  canvasPixels_.resize(frame.Pixels.size());
  shownRects_.clear();
  for (const DamageRect& rect : host_window::TakeChanges()) {
    const int left = std::max(rect.x, 0), right = std::min(rect.x + rect.width, int(frame.Width));
    const int top = std::max(rect.y, 0), bottom = std::min(rect.y + rect.height, int(frame.Height));
    if (left >= right || top >= bottom) continue;
    for (int y = top; y < bottom; ++y) {
      const std::size_t row = std::size_t(y) * frame.Width;
      // 0xAARRGGBB to the canvas's R, G, B, A bytes, always opaque.
      std::transform(frame.Pixels.begin() + row + left, frame.Pixels.begin() + row + right,
                     canvasPixels_.begin() + row + left, [](ULONG pixel) {
                       return std::uint32_t(0xFF000000u | (pixel & 0x0000FF00u) | ((pixel >> 16) & 0xFFu) |
                                            ((pixel & 0xFFu) << 16));
                     });
    }
    shownRects_.insert(shownRects_.end(), {left, top, right - left, bottom - top});
  }
  MergeNearRects(shownRects_);
  if (!shownRects_.empty()) {
    drabina_draw(canvasPixels_.data(), frame.Width, frame.Height, shownRects_.data(), int(shownRects_.size() / 4));
  }
}

void WebHost::InputCame() {
  if (displayed != nullptr) displayed->Stir();
  drabina_wake();
}

void WebHost::WriteBegins() {
  writeFailed_ = false;
  if (inTurn_) return;
  inTurn_ = true;
  drabina_take_turn();
}

bool WebHost::Keep() { return drabina_keep() != 0; }

void WebHost::EndTurn() {
  if (!inTurn_) return;
  inTurn_ = false;
  // Each save enters every result not kept before, so the last one tells.
  unsaved_ = writeFailed_;
  drabina_end_turn(!unsaved_);
}

}  // namespace host
