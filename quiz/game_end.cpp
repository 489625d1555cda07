#include "quiz/game_end.h"

#include "quiz/game_screen.h"
#include "records/high_scores.h"
#include "screens/name_entry.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/platform/amigapl.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

std::string_view PrizeText(LONG level) {
  if (level >= 12) return "10000000 zł"_apl;
  if (level >= 8) return "25000 zł"_apl;
  if (level >= 4) return "1000 zł"_apl;
  return "0 zł"_apl;
}

NextScreen RunGameEnd() {
  ShowPicture("PROGDIR:grafika/wygrana.jpg", 0, 0);
  SetFont(WindowRastPort, LargeFont);
  Move(WindowRastPort, 240, 240);
  const std::string_view prize = PrizeText(GameLevel);
  Text(WindowRastPort, prize.data(), ULONG(prize.size()));
  EnterResult(PlayerName, GameLevel);

  for (;;) {
    if (!TakeInputMessage(MainWindow)) continue;
    if (IsClick() && MainWindow->MouseY > 0) return NextScreen::MainMenu;
    if (InputClass == IDCMP_CLOSEWINDOW) Shutdown();
  }
}
