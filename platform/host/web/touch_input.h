// A finger on the canvas as the pointer: touching or moving moves the
// pointer there, so the menu lights the button under the finger as under
// the mouse, and lifting the finger clicks where it was lifted. The browser
// does nothing more with those touches: no scrolling, zooming, selecting,
// long-press menu or mouse events after them.
#pragma once

#include "platform/host/web/web_host.h"

namespace host {

void ListenForTouch(const char* canvas, WebHost* web);

}  // namespace host
