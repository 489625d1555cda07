// DisposeDTObject(object) — frees a picture object with its bitmap; null is
// ignored.
#include "platform/internal.h"

void DisposeDTObject(Object* object) { platform::Pictures().Take(object); }
