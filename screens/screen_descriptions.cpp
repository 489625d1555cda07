#include "screens/screen_descriptions.h"

#include <string>

#include "platform/amigapl.h"
#include "records/high_scores.h"
#include "screens/best_results.h"
#include "screens/menu_buttons.h"
#include "screens/name_entry.h"
#include "shell/description_parts.h"
#include "shell/program_resources.h"

void DescribeMainMenu() {
  ScreenDescription menu{.kind = ScreenKind::MainMenu, .heading = Owned("Menu główne"_apl)};
  for (const MenuButton& button : kMenuButtons) {
    // The button that does nothing has no label either, and is left out.
    if (button.action == MenuAction::None) continue;
    menu.controls.push_back({.label = std::string(button.label), .hit = HitRectangle(button)});
  }
  DescribeScreen(&menu);
}

void DescribeInformation() { DescribeTitle(ScreenKind::Information, "Jak grać?"_apl); }

void DescribeNameEntry() {
  const std::string longest = std::to_string(kLongestName);
  const WORD top = WORD(kNameBaseline - LargeFont->tf_Baseline);
  const ScreenDescription name{
      .kind = ScreenKind::NameEntry,
      .heading = Owned("Jak się nazywasz?"_apl),
      .texts = {Joined({"Wpisz swoje imię, najwyżej "_apl, longest,
                        " znaków: litery oprócz Q i V oraz cyfry. Spację wstawia Ctrl+B, Backspace usuwa ostatni "
                        "znak, a Enter zaczyna grę."_apl})},
      .controls = {{.kind = ControlKind::NameField,
                    .label = Owned("Imię"_apl),
                    .hit = {kNameFieldX, top, WORD(kNameFieldX + kLongestName * kNameCellWidth - 1),
                            WORD(top + LargeFont->tf_YSize - 1)},
                    .value = std::string(PlayerNameText())}},
  };
  DescribeScreen(&name);
}

void DescribeBestResults() {
  ScreenDescription best{
      .kind = ScreenKind::BestResults,
      .heading = Owned("Najlepsze wyniki"_apl),
      .controls = {BackToMenu(kBestResultsLeave)},
      .table = {.columns = {"Miejsce", Owned("Imię"_apl)}},
  };
  // The order tells the scores; a row whose name shows nothing is left out.
  for (int row = 0; row < kHighScoreRows; ++row) {
    const std::string name =
        ShownText({reinterpret_cast<const char*>(HighScoreTable.names[row]), std::size_t(kDrawnNameBytes)});
    if (!name.empty()) best.table.rows.push_back({std::to_string(row + 1), name});
  }
  if (best.table.rows.empty()) best.texts.push_back(std::string("Tabela jest pusta."_apl));
  DescribeScreen(&best);
}
