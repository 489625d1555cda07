// The main menu: five picture buttons, the one under the pointer lit by
// copying its highlighted image out of the button sheet.
#include "screens/main_menu.h"

#include "platform/amigapl.h"
#include "platform/dos.h"
#include "quiz/lifelines.h"
#include "screens/menu_buttons.h"
#include "screens/screen_descriptions.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

namespace {

// 1 while the button's highlighted image is on screen. They outlive the
// menu: a flag left from the last visit only redraws a normal image over
// the fresh background, which changes nothing.
WORD HighlightFlags[kMenuButtons.size()] = {};

void CopyImage(const BitMap* sheet, LONG sheetX, LONG sheetY, const MenuButton& button) {
  BltBitMapRastPort(sheet, sheetX, sheetY, MainWindow->RPort, kButtonDrawnX, button.drawnY, kButtonImageWidth,
                    kButtonImageHeight, 0xC0);
}

// The lit image goes first and the old one is put back after it, so where
// drawn rectangles overlap the old button's normal image ends on top.
void UpdateHighlight(const BitMap* sheet) {
  const int lit = MenuButtonAt(MainWindow->MouseX, MainWindow->MouseY);
  if (lit < 0) return;
  HighlightFlags[lit] = 1;
  CopyImage(sheet, kButtonLitSheetX, kMenuButtons[lit].litSheetY, kMenuButtons[lit]);
  for (int other = 0; other < int(kMenuButtons.size()); ++other) {
    if (other == lit) continue;
    if (HighlightFlags[other] == 1) {
      CopyImage(sheet, kButtonNormalSheetX, kMenuButtons[other].normalSheetY, kMenuButtons[other]);
    }
    HighlightFlags[other] = 0;
  }
}

NextScreen Leave(MenuAction action) {
  switch (action) {
    case MenuAction::NewGame:
      HalveUsed = 0;
      AudienceUsed = 0;
      FriendUsed = 0;
      return NextScreen::NameEntry;
    case MenuAction::BestResults: return NextScreen::BestResults;
    case MenuAction::Information:
      // Input made meanwhile stays queued for the menu that follows.
      ShowPicture("PROGDIR:grafika/info.jpg", 0, 0);
      DescribeInformation();
      Delay(300);
      return NextScreen::MainMenu;
    case MenuAction::Quit:
    case MenuAction::None: break;
  }
  Shutdown();
}

}  // namespace

NextScreen RunMainMenu() {
  ShowPicture("PROGDIR:grafika/menu.jpg", 0, 0);
  PictureObject sheet = LoadPictureObject("PROGDIR:grafika/menu_wcisniete.jpg");
  if (sheet.object == nullptr) {
    PutStr("Wystąpił błąd podczas wczytywania rysunku!\n"_apl.data());
    Shutdown();
  }
  DescribeMainMenu();
  for (;;) {
    // Ticks wake the wait about ten times a second, so the light follows
    // the pointer even when nothing else happens.
    WaitPort(MainWindow->UserPort);
    UpdateHighlight(sheet.bitmap);
    if (!TakeInputMessage(MainWindow)) continue;
    if (IsClick()) {
      // Where the pointer is now, not where the press happened.
      const int pressed = MenuButtonAt(MainWindow->MouseX, MainWindow->MouseY);
      if (pressed >= 0 && kMenuButtons[pressed].action != MenuAction::None) {
        ReleasePictureObject(sheet);
        return Leave(kMenuButtons[pressed].action);
      }
    }
    if (InputClass == IDCMP_CLOSEWINDOW) {
      ReleasePictureObject(sheet);
      Shutdown();
    }
  }
}
