#include "platform/host/web/touch_input.h"

#include <emscripten/html5.h>

#include "platform/host_window.h"

namespace host {
namespace {

constexpr long kNoFinger = -1;
long finger = kNoFinger;  // the one finger that is the pointer; others are ignored

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && finger == kNoFinger) finger = touch.identifier;
    if (touch.identifier != finger) continue;
    static_cast<WebHost*>(data)->MovePointer(touch.targetX, touch.targetY);
    host_window::Post(IDCMP_MOUSEMOVE, 0);
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
      host_window::Post(IDCMP_MOUSEBUTTONS, SELECTDOWN);
      host_window::Post(IDCMP_MOUSEBUTTONS, SELECTUP);
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) finger = kNoFinger;
  }
  WebHost::InputCame();
  return true;
}

}  // namespace

void ListenForTouch(const char* canvas, WebHost* web) {
  emscripten_set_touchstart_callback(canvas, web, false, OnTouch);
  emscripten_set_touchmove_callback(canvas, web, false, OnTouch);
  emscripten_set_touchend_callback(canvas, web, false, OnTouch);
  emscripten_set_touchcancel_callback(canvas, web, false, OnTouch);
}

}  // namespace host
