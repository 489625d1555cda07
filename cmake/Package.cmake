# cpack -G DEB: drabina_VERSION_ARCH.deb from the install rules. CPack is
# enough for one binary package built from a CMake tree; its Depends come
# from the binaries through dpkg-shlibdeps, so they cannot drift.
set(CPACK_PACKAGE_NAME drabina)
set(CPACK_PACKAGE_VERSION ${DRABINA_VERSION})
set(CPACK_PACKAGE_CONTACT "Drabina maintainers <maintainers@users.noreply.c-seed-989640a6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polish quiz game: climb the prize ladder")
# The summary is the Description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drabina is a quiz game for one player, in Polish, designed for AmigaOS.
Type your name, then answer up to twelve questions of rising difficulty,
each with four answers. Every right answer takes you a rung up the prize
ladder; a wrong one ends the game. Three helps, each once a game: two wrong
answers taken away, a friend's answer and an audience poll. The ten best
results are kept in the player's own folder.
.
Players can write their own questions and pack them with drabina-pytania.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DRABINA_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The menu entry's path is written while installing: the prefix must be
# /usr then, with the package's tree as DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
