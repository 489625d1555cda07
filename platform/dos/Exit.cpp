// Exit(code) — ends the program with the return code. Differs: the host
// ends it (host.h), most by throwing ProgramExit to the program's entry,
// which returns the code, so a test can run the whole program and read the
// result.
#include "platform/dos.h"
#include "platform/host.h"

void Exit(LONG returnCode) {
  host::Current().End(returnCode);
  // GCC does not hold a virtual call to a [[noreturn]] function to its word.
  __builtin_unreachable();
}
