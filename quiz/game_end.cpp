#include "quiz/game_end.h"

#include "platform/amigapl.h"
#include "quiz/game_screen.h"
#include "quiz/quiz_descriptions.h"
#include "quiz/rung_markers.h"
#include "records/high_scores.h"
#include "screens/name_entry.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

// The ladder's top sum for a won game, else the sum of the highest
// guaranteed rung passed.
std::string_view PrizeText(LONG level) {
  constexpr LONG kTop = LONG(std::size(kRungMarkers)) - 1;
  if (level > kTop) return kRungMarkers[kTop].sum;
  for (auto rung = std::rbegin(kGuaranteedRungs); rung != std::rend(kGuaranteedRungs); ++rung) {
    if (level > *rung) return kRungMarkers[*rung].sum;
  }
  return "0 zł"_apl;
}

NextScreen RunGameEnd() {
  ShowPicture("PROGDIR:grafika/wygrana.jpg", 0, 0);
  SetFont(WindowRastPort, LargeFont);
  Move(WindowRastPort, 240, 240);
  const std::string_view prize = PrizeText(GameLevel);
  Text(WindowRastPort, prize.data(), ULONG(prize.size()));
  DescribeGameEnd();
  // Stored at once as well as at shutdown: a program that ends without
  // shutting down (a closed browser tab, a killed process) keeps it too.
  if (EnterResult(PlayerName, GameLevel)) SaveHighScores();

  for (;;) {
    if (!TakeInputMessage(MainWindow)) continue;
    if (IsClick() && Holds(kGameEndLeave, MainWindow->MouseX, MainWindow->MouseY)) return NextScreen::MainMenu;
    if (InputClass == IDCMP_CLOSEWINDOW) Shutdown();
  }
}
