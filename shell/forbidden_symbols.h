// Included before every file of the game code (records, screens, quiz and
// the shell outside its platform): the game reaches files, the clock, the
// random source and the output only through the platform calls, so it can
// be checked and replayed. Using the C library's instead fails to compile.
#pragma once

// Headers that use the forbidden names themselves come in first.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#pragma GCC poison printf fprintf puts fputs putchar fopen freopen fread fwrite fgets
#pragma GCC poison cout cerr clog
#pragma GCC poison time clock gettimeofday rand srand random system getenv
