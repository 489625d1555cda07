// GetDTAttrsA(object, tags) — stores each attribute asked for where its
// tag's data points: DTA_NominalHoriz and DTA_NominalVert (ULONG, the size
// in pixels), PDTA_DestBitMap (BitMap*). Gives how many were stored.
#include "platform/internal.h"

ULONG GetDTAttrsA(Object* object, const TagItem* attrs) {
  if (object == nullptr) return 0;
  ULONG stored = 0;
  for (const TagItem* tag = attrs; tag != nullptr && tag->ti_Tag != TAG_DONE; ++tag) {
    if (tag->ti_Tag == DTA_NominalHoriz)
      *reinterpret_cast<ULONG*>(tag->ti_Data) = ULONG(object->bitmap.Width), ++stored;
    if (tag->ti_Tag == DTA_NominalVert)
      *reinterpret_cast<ULONG*>(tag->ti_Data) = ULONG(object->bitmap.Height), ++stored;
    if (tag->ti_Tag == PDTA_DestBitMap) *reinterpret_cast<BitMap**>(tag->ti_Data) = &object->bitmap, ++stored;
  }
  return stored;
}
