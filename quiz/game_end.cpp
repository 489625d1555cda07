#include "quiz/game_end.h"

#include "quiz/game_screen.h"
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

std::string_view PrizeText(LONG level) {
  if (level >= 12) return "10000000 zł"_apl;
  if (level >= 8) return "25000 zł"_apl;
  if (level >= 4) return "1000 zł"_apl;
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

  for (;;) {
    if (!TakeInputMessage(MainWindow)) continue;
    if (IsClick() && MainWindow->MouseY > 0) return NextScreen::MainMenu;
    if (InputClass == IDCMP_CLOSEWINDOW) Shutdown();
  }
}
