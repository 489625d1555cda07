// The picture helpers every screen draws with: a picture file painted into
// the window and forgotten, and a picture kept loaded to copy rectangles
// out of.
#pragma once

#include "platform/datatypes.h"

struct PictureObject {
  Object* object = nullptr;
  BitMap* bitmap = nullptr;  // belongs to the object; none when it gave none
};

// Paints the picture with its top-left corner at (x, y); on failure writes
// the message and the path and draws nothing.
void ShowPicture(CONST_STRPTR file, WORD x, WORD y);

// The picture mapped to the window's screen, or an empty PictureObject when
// the file can't be loaded. The caller writes its own message.
PictureObject LoadPictureObject(CONST_STRPTR file);

// Disposes of the object with its bitmap; an empty one is left alone.
void ReleasePictureObject(PictureObject& picture);
