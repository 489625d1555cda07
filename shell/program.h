// The whole program, from start-up to shutdown, on the host chosen with
// host::Use. Gives the program's return code.
#pragma once

int RunDrabina();
