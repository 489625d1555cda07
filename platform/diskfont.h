// Diskfont: bitmap fonts read from their files under FONTS:.
#pragma once

#include "platform/graphics.h"

TextFont* OpenDiskFont(TextAttr* textAttr);
