// Until the menu is built: the last intro picture stays up and the close
// gadget ends the program.
#include "screens/main_menu.h"

#include "shell/input.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

NextScreen RunMainMenu() {
  for (;;) {
    WaitPort(MainWindow->UserPort);
    if (TakeInputMessage(MainWindow) && InputClass == IDCMP_CLOSEWINDOW) Shutdown();
  }
}
