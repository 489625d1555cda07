// The main menu's five buttons, top to bottom. Hits are tested against a
// wider band than the images cover (x 132–427 against 192–435), and the
// sheet's normal and lit images of a button need not lie at the same y.
#pragma once

#include <array>
#include <string_view>

#include "platform/amigapl.h"
#include "platform/exec.h"
#include "shell/places.h"

enum class MenuAction { NewGame, None, BestResults, Information, Quit };

struct MenuButton {
  WORD hitTop, hitBottom;  // both rows included
  WORD litSheetY;          // in the sheet's lit column
  WORD normalSheetY;       // in the sheet's normal column
  WORD drawnY;             // in the window
  MenuAction action;
  std::string_view label;  // AmigaPL, as the picture shows it; none on the button that does nothing
};

inline constexpr WORD kButtonHitLeft = 132;
inline constexpr WORD kButtonHitRight = 427;
inline constexpr WORD kButtonLitSheetX = 325;
inline constexpr WORD kButtonNormalSheetX = 47;
inline constexpr WORD kButtonDrawnX = 192;
inline constexpr WORD kButtonImageWidth = 244;
inline constexpr WORD kButtonImageHeight = 72;

inline constexpr std::array<MenuButton, 5> kMenuButtons = {{
    {132, 191, 0, 0, 128, MenuAction::NewGame, "Nowa gra"_apl},
    {194, 259, 72, 70, 192, MenuAction::None, ""},  // lights up, does nothing
    {262, 316, 141, 135, 260, MenuAction::BestResults, "Najlepsze wyniki"_apl},
    {319, 384, 215, 191, 317, MenuAction::Information, "Informacje"_apl},
    {387, 456, 287, 267, 385, MenuAction::Quit, "Koniec"_apl},
}};

constexpr Rectangle HitRectangle(const MenuButton& button) {
  return {kButtonHitLeft, button.hitTop, kButtonHitRight, button.hitBottom};
}

// The index of the button whose hit rectangle holds (x, y), or -1 for the
// gaps between them and everywhere else.
constexpr int MenuButtonAt(WORD x, WORD y) {
  for (int i = 0; i < int(kMenuButtons.size()); ++i) {
    if (Holds(HitRectangle(kMenuButtons[i]), x, y)) return i;
  }
  return -1;
}
