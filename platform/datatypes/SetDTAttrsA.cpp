// SetDTAttrsA(object, window, requester, tags) — sets attributes of a
// picture. PDTA_Screen, the only one this program sets, changes nothing
// here: pictures keep their true colours on every screen. Gives how many
// attributes were taken.
#include "platform/internal.h"

ULONG SetDTAttrsA(Object* object, Window* /*window*/, Requester* /*requester*/, const TagItem* attrs) {
  if (object == nullptr) return 0;
  ULONG taken = 0;
  for (const TagItem* tag = attrs; tag != nullptr && tag->ti_Tag != TAG_DONE; ++tag) {
    if (tag->ti_Tag == PDTA_Screen) ++taken;
  }
  return taken;
}
