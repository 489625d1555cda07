// Where PROGDIR: is on this machine: the folder the program's files are
// looked in first and the only one written to, and a folder of shared data
// looked in when the first lacks a name. Each host's main sets it before
// the program starts (a program on disk finds it with
// host/find_progdir.h); the dos calls look names up in it.
#pragma once

#include <filesystem>

namespace progdir {

struct Folders {
  std::filesystem::path own;     // looked in first; the only folder written to; empty: none
  std::filesystem::path shared;  // looked in when `own` lacks the name; empty: none
};

void Use(Folders folders);
const Folders& Current();

}  // namespace progdir
