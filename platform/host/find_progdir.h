// Where PROGDIR: is for a program on this machine's disk (the desktop
// hosts' mains tell the platform with progdir::Use).
//
// A game run from a drawer — build/drawer/ after ./run.sh, or any folder that
// holds the program beside its data — has one folder, the drawer, read and
// written.
//
// An installed game (cmake --install or the package: the program in P/games,
// its data in P/share/games/drabina/) is told apart by finding that shared
// data folder where the install puts it relative to the program, so any
// prefix works, and no grafika/ beside the program. It has two folders: the
// player's own, $XDG_DATA_HOME/drabina/ (~/.local/share/drabina/ when
// XDG_DATA_HOME is unset, empty or not absolute), looked in first and the
// only one written to, made on the first write; then the shared data folder,
// only read. Without a home there is no own folder: files are read from the
// shared one and every write fails, as a failed save does.
#pragma once

#include <filesystem>

#include "platform/progdir.h"

namespace host {

// The folder of the running program itself, symbolic links followed.
std::filesystem::path ProgramFolder();

// PROGDIR: for the program in `programFolder`, given the environment's
// XDG_DATA_HOME and HOME (null when unset).
progdir::Folders FindProgdir(const std::filesystem::path& programFolder, const char* xdgDataHome, const char* home);
// The same with this process's environment.
progdir::Folders FindProgdir(const std::filesystem::path& programFolder);

}  // namespace host
