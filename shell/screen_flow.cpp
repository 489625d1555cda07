#include "shell/screen_flow.h"

#include "quiz/game_end.h"
#include "quiz/game_screen.h"
#include "screens/best_results.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"

void RunScreens(NextScreen next) {
  for (;;) {
    switch (next) {
      case NextScreen::MainMenu: next = RunMainMenu(); break;
      case NextScreen::NameEntry: next = RunNameEntry(); break;
      case NextScreen::Game: next = RunGameScreen(); break;
      case NextScreen::GameEnd: next = RunGameEnd(); break;
      case NextScreen::BestResults: next = RunBestResults(); break;
    }
  }
}
