// The best results: the ten names of the table as a staircase, best first.
#include "screens/best_results.h"

#include "records/high_scores.h"
#include "screens/screen_descriptions.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

NextScreen RunBestResults() {
  ShowPicture("PROGDIR:grafika/najlepsze_wyniki.jpg", 0, 0);
  // No font or pen is set here: every way in leaves LargeFont, pen 2 and JAM1.
  RastPort* rp = MainWindow->RPort;
  for (int row = 0; row < kHighScoreRows; ++row) {
    Move(rp, row % 2 == 0 ? 80 : 320, WORD(200 + 20 * row));
    Text(rp, reinterpret_cast<CONST_STRPTR>(HighScoreTable.names[row]), kDrawnNameBytes);
  }
  DescribeBestResults();
  // Polls: an empty GetMsg returns at once after letting the machine rest.
  for (;;) {
    if (!TakeInputMessage(MainWindow)) continue;
    if (IsClick() && Holds(kBestResultsLeave, MainWindow->MouseX, MainWindow->MouseY)) return NextScreen::MainMenu;
    if (InputClass == IDCMP_CLOSEWINDOW) Shutdown();
  }
}
