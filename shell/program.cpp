#include "shell/program.h"

#include "platform/dos.h"
#include "shell/intro.h"
#include "shell/screen_flow.h"
#include "shell/startup.h"

int RunDrabina() {
  try {
    Startup();
    PlayIntro();
    RunScreens(NextScreen::MainMenu);
  } catch (const ProgramExit& exit) {
    return exit.returnCode;
  }
}
