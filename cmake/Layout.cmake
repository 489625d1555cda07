# Where an installed game lays out its programs and data below any prefix
# P, as Debian's games are: P/games/drabina, drabina-replay and
# drabina-pytania (a package of section games keeps its programs out of
# P/bin), the drawer's data in P/share/games/drabina/. The programs find
# the data relative to themselves, so the tree can move: the install rules
# (Install.cmake) put the files there, and the programs that look for the
# data are compiled with DRABINA_DATA_FROM_PROGRAM, the way from one to
# the other.
include(GNUInstallDirs)
set(DRABINA_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the game and its tools, below the prefix")
set(DRABINA_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATADIR}/games/drabina" CACHE STRING
  "Folder of the game's shared data, below the prefix")
file(RELATIVE_PATH DRABINA_DATA_FROM_PROGRAM "/p/${DRABINA_INSTALL_GAMESDIR}" "/p/${DRABINA_INSTALL_GAMEDATADIR}")
