#include "shell/pictures.h"

#include "platform/amigapl.h"
#include "platform/dos.h"
#include "shell/program_resources.h"

namespace {

Object* NewPicture(CONST_STRPTR file) {
  const TagItem tags[] = {
      {DTA_GroupID, GID_PICTURE},
      {PDTA_Remap, TRUE},
      {PDTA_DestMode, PMODE_V43},
      {TAG_DONE, 0},
  };
  return NewDTObjectA(const_cast<STRPTR>(file), tags);
}

}  // namespace

void ShowPicture(CONST_STRPTR file, WORD x, WORD y) {
  Object* object = NewPicture(file);
  if (object == nullptr) {
    PutStr("Wystąpił błąd podczas wczytywania rysunku "_apl.data());
    PutStr(file);
    return;
  }
  ULONG width = 0, height = 0;
  BitMap* bitmap = nullptr;
  const TagItem sizeTags[] = {{DTA_NominalHoriz, reinterpret_cast<std::uintptr_t>(&width)},
                              {DTA_NominalVert, reinterpret_cast<std::uintptr_t>(&height)},
                              {TAG_DONE, 0}};
  GetDTAttrsA(object, sizeTags);
  const TagItem bitmapTags[] = {{PDTA_DestBitMap, reinterpret_cast<std::uintptr_t>(&bitmap)}, {TAG_DONE, 0}};
  GetDTAttrsA(object, bitmapTags);
  if (bitmap != nullptr) BltBitMapRastPort(bitmap, 0, 0, MainWindow->RPort, x, y, LONG(width), LONG(height), 0xC0);
  DisposeDTObject(object);
}

PictureObject LoadPictureObject(CONST_STRPTR file) {
  Object* object = NewPicture(file);
  if (object == nullptr) return {};
  const TagItem screenTags[] = {{PDTA_Screen, reinterpret_cast<std::uintptr_t>(MainWindow->WScreen)}, {TAG_DONE, 0}};
  SetDTAttrsA(object, nullptr, nullptr, screenTags);
  BitMap* bitmap = nullptr;
  const TagItem bitmapTags[] = {{PDTA_DestBitMap, reinterpret_cast<std::uintptr_t>(&bitmap)}, {TAG_DONE, 0}};
  GetDTAttrsA(object, bitmapTags);
  return {object, bitmap};
}

void ReleasePictureObject(PictureObject& picture) {
  if (picture.object != nullptr) DisposeDTObject(picture.object);
  picture = {};
}
