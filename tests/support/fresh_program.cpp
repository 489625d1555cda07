#include "tests/support/fresh_program.h"

#include <algorithm>
#include <iterator>

#include "quiz/game_screen.h"
#include "quiz/lifelines.h"
#include "quiz/question_bank.h"
#include "records/high_scores.h"
#include "screens/name_entry.h"
#include "shell/input.h"
#include "shell/program_resources.h"
#include "shell/random_source.h"

// Only the main menu's own highlight flags are out of reach; a flag left
// from an earlier run redraws a normal image over the fresh background.
void FreshProgram() {
  for (RequiredLibrary& library : RequiredLibraries) library.handle = nullptr;
  LargeFont = SmallFont = nullptr;
  MainWindow = nullptr;
  WindowRastPort = nullptr;
  HighScoresLoaded = false;
  HighScoreTable = InitialHighScoreTable();
  RandomState = 1;
  InputClass = 0;
  InputCode = 0;
  std::fill(std::begin(PlayerName), std::end(PlayerName), UBYTE(0));
  HalveUsed = FriendUsed = AudienceUsed = 0;
  HelpsShown = {};
  GameLevel = 0;
  std::fill(std::begin(AnswerShown), std::end(AnswerShown), WORD(1));
  GamePicture = {};
  GameBackground = nullptr;
  QuestionBank = {};
  QuestionRecord = {};
}
