// CloseFont(font) — gives a font from OpenDiskFont back; null is ignored.
#include <string>

#include "platform/host.h"
#include "platform/internal.h"

void CloseFont(TextFont* font) {
  if (const auto closed = platform::Fonts().Take(font)) {
    host::Current().Trace("CloseFont " + std::to_string(closed->tf_YSize));
  }
}
