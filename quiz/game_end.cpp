#include "quiz/game_end.h"

#include "quiz/game_screen.h"
#include "quiz/quiz_descriptions.h"
#include "quiz/rung_markers.h"
#include "screens/name_entry.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/platform/amigapl.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

namespace {

// Bytes up to the first zero, then zeros to the end of the field.
void CopyName(const UBYTE* from, UBYTE* to) {
  bool ended = false;
  for (int i = 0; i < kHighScoreNameSize; ++i) {
    ended = ended || from[i] == 0;
    to[i] = ended ? 0 : from[i];
  }
}

void CopyRow(HighScoreTableData& table, int from, int to) {
  CopyName(table.names[from], table.names[to]);
  table.scores[to] = table.scores[from];
}

}  // namespace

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

void EnterHighScore(HighScoreTableData& table, const UBYTE (&name)[kHighScoreNameSize], LONG level) {
  constexpr int kLast = kHighScoreRows - 1;
  if (level < table.scores[kLast]) return;
  int row = 0;  // where the entry goes
  for (int i = kLast; i >= 0; --i) {
    if (level > table.scores[i]) {
      if (i != kLast) CopyRow(table, i, i + 1);
      continue;
    }
    if (i == kLast) continue;
    row = i + 1;
    break;
  }
  CopyName(name, table.names[row]);
  table.scores[row] = level;
}

NextScreen RunGameEnd() {
  ShowPicture("PROGDIR:grafika/wygrana.jpg", 0, 0);
  SetFont(WindowRastPort, LargeFont);
  Move(WindowRastPort, 240, 240);
  const std::string_view prize = PrizeText(GameLevel);
  Text(WindowRastPort, prize.data(), ULONG(prize.size()));
  EnterHighScore(HighScoreTable, PlayerName, GameLevel);
  DescribeGameEnd();

  for (;;) {
    if (!TakeInputMessage(MainWindow)) continue;
    if (IsClick() && Holds(kGameEndLeave, MainWindow->MouseX, MainWindow->MouseY)) return NextScreen::MainMenu;
    if (InputClass == IDCMP_CLOSEWINDOW) Shutdown();
  }
}
