#include "shell/startup.h"

#include "platform/amigapl.h"
#include "platform/diskfont.h"
#include "platform/dos.h"
#include "records/high_scores.h"
#include "shell/program_resources.h"
#include "shell/random_source.h"

namespace {

constexpr ULONG kLowestLibraryVersion = 39;
constexpr ULONG kWindowClasses = IDCMP_MOUSEBUTTONS | IDCMP_MOUSEMOVE | IDCMP_MENUPICK | IDCMP_CLOSEWINDOW |
                                 IDCMP_RAWKEY | IDCMP_VANILLAKEY | IDCMP_INTUITICKS;
static_assert(kWindowClasses == 0x600718);

TextAttr LargeFontAttr = {"xhelveticapl.font", 22, FS_NORMAL, FPF_DISKFONT};
TextAttr SmallFontAttr = {"xhelveticapl.font", 15, FS_NORMAL, FPF_DISKFONT};

void Fail(std::string_view message) {
  PutStr(message.data());
  Shutdown();
}

// Whole seconds since 1970, from the date stamp.
ULONG SecondsNow() {
  struct DateStamp now;
  DateStamp(&now);
  return (ULONG(now.ds_Days + 2922) * 1440 + ULONG(now.ds_Minute)) * 60 + ULONG(now.ds_Tick) / 50;
}

void OpenMainWindow() {
  const TagItem tags[] = {
      {WA_Left, 100},
      {WA_Top, 0},
      {WA_Width, 640},
      {WA_Height, 480},
      {WA_DragBar, TRUE},
      {WA_SmartRefresh, TRUE},
      {WA_Activate, TRUE},
      {WA_DepthGadget, TRUE},
      {WA_CloseGadget, TRUE},
      {WA_IDCMP, kWindowClasses},
      {WA_Flags, WFLG_BORDERLESS | WFLG_DEPTHGADGET},
      {WA_NewLookMenus, TRUE},
      {TAG_DONE, 0},
  };
  MainWindow = OpenWindowTagList(nullptr, tags);
  if (MainWindow == nullptr) Shutdown();
  WindowRastPort = MainWindow->RPort;
}

}  // namespace

void Startup() {
  for (RequiredLibrary& library : RequiredLibraries) {
    library.handle = OpenLibrary(library.name, kLowestLibraryVersion);
    if (library.handle == nullptr) Fail(library.failureMessage);
  }

  LargeFont = OpenDiskFont(&LargeFontAttr);
  if (LargeFont == nullptr) Fail("Nie mogę otworzyć czcionki xhelveticaPL 22!!"_apl);
  SmallFont = OpenDiskFont(&SmallFontAttr);
  if (SmallFont == nullptr) Fail("Nie mogę otworzyć czcionki XHelveticaPL 15!!"_apl);

  LoadHighScores();
  HighScoresLoaded = true;

  SeedRandom(SecondsNow());

  OpenMainWindow();
  SetFont(WindowRastPort, LargeFont);
  SetAPen(WindowRastPort, 2);
  SetBPen(WindowRastPort, 1);
  SetDrMd(WindowRastPort, JAM1);
}
