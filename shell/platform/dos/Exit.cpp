// Exit(code) — ends the program with the return code. Differs: it throws
// ProgramExit to the program's entry, which returns the code, so a test can
// run the whole program and read the result.
#include "shell/platform/dos.h"

void Exit(LONG returnCode) { throw ProgramExit{returnCode}; }
