#include <algorithm>

#include "platform/dos.h"
#include "records/high_scores.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

namespace {

// Not the reverse of the opening order: datatypes closes before diskfont.
constexpr std::string_view kClosingOrder[] = {"gadtools.library", "datatypes.library", "diskfont.library",
                                              "graphics.library", "intuition.library", "exec.library",
                                              "dos.library"};

void CloseLibraries() {
  for (const std::string_view name : kClosingOrder) {
    const auto library = std::find_if(RequiredLibraries.begin(), RequiredLibraries.end(),
                                      [&](const RequiredLibrary& l) { return l.name == name; });
    if (library->handle != nullptr) CloseLibrary(library->handle);
    library->handle = nullptr;
  }
}

}  // namespace

void Shutdown() {
  if (HighScoresLoaded) SaveHighScores();
  HighScoresLoaded = false;
  if (MainWindow != nullptr) CloseWindow(MainWindow);
  MainWindow = nullptr;
  WindowRastPort = nullptr;
  if (LargeFont != nullptr) CloseFont(LargeFont);
  if (SmallFont != nullptr) CloseFont(SmallFont);
  LargeFont = SmallFont = nullptr;
  CloseLibraries();
  Exit(0);
}
