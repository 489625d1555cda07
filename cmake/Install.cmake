# Installing the game as Debian's games are laid out, under any prefix P
# (the folders: Layout.cmake): the programs, the drawer's data, and the
# desktop entry, icons, AppStream metadata, manual pages and documents where
# the desktop and man look for them.

# The project's web address: AppStream wants its screenshots as web
# addresses, and names the game by this address turned around.
set(DRABINA_HOMEPAGE "https://drabina.example" CACHE STRING "The game's web address")
string(REGEX REPLACE "^[a-z]+://([^/]+).*$" "\\1" homepage_host "${DRABINA_HOMEPAGE}")
string(REPLACE "." ";" homepage_host "${homepage_host}")
list(REVERSE homepage_host)
list(JOIN homepage_host "." DRABINA_APP_ID)
string(APPEND DRABINA_APP_ID ".Drabina")
set(DRABINA_VERSION "${PROJECT_VERSION}")
# The package's changelog names the version too: the two must agree.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^drabina \\(${DRABINA_VERSION}\\)")
  message(FATAL_ERROR "packaging/changelog does not begin with version ${DRABINA_VERSION}: ${changelog_head}")
endif()
set(DRABINA_RELEASE_DATE "2026-12-14")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(TARGETS drabina drabina-replay drabina-pytania RUNTIME DESTINATION ${DRABINA_INSTALL_GAMESDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${DRABINA_INSTALL_GAMEDATADIR})

# The menu entry starts the game by its full path, known only once the
# prefix is: it is written when installing.
install(CODE "
  set(DRABINA_EXEC \"\${CMAKE_INSTALL_PREFIX}/${DRABINA_INSTALL_GAMESDIR}/drabina\")
  configure_file(\"${packaging}/drabina.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/drabina.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/drabina.desktop\")
")

file(GLOB icon_sizes LIST_DIRECTORIES true RELATIVE ${packaging}/icons ${packaging}/icons/*x*)
foreach(size ${icon_sizes})
  install(FILES ${packaging}/icons/${size}/drabina.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
install(FILES ${packaging}/icons/drabina.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The metadata lists every picture of docs/screenshots, at the web address.
file(GLOB screenshots RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/docs/screenshots/*.png)
set(DRABINA_SCREENSHOTS "")
set(screenshot_type "default")
foreach(screenshot ${screenshots})
  get_filename_component(caption ${screenshot} NAME_WE)
  string(REGEX REPLACE "^[0-9]+-" "" caption "${caption}")
  string(REPLACE "-" " " caption "${caption}")
  string(SUBSTRING "${caption}" 0 1 first)
  string(SUBSTRING "${caption}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(caption "${first}${rest}")
  string(APPEND DRABINA_SCREENSHOTS
    "    <screenshot type=\"${screenshot_type}\">\n"
    "      <caption>${caption}</caption>\n"
    "      <image>${DRABINA_HOMEPAGE}/${screenshot}</image>\n"
    "    </screenshot>\n")
  set(screenshot_type "extra")
endforeach()
string(STRIP "${DRABINA_SCREENSHOTS}" DRABINA_SCREENSHOTS)
configure_file(${packaging}/drabina.metainfo.xml.in ${PROJECT_BINARY_DIR}/${DRABINA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${DRABINA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go compressed, as Debian keeps them.
set(compressed_dir ${PROJECT_BINARY_DIR}/packaging)
set(compressed)
# The manual pages take the version and date from here.
foreach(page drabina.6 drabina-replay.6 drabina-pytania.1)
  configure_file(${packaging}/man/${page}.in ${compressed_dir}/${page} @ONLY)
endforeach()
foreach(file ${compressed_dir}/drabina.6 ${compressed_dir}/drabina-replay.6 ${compressed_dir}/drabina-pytania.1
        ${packaging}/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${compressed_dir}/${name}.gz
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${file} ${compressed_dir}/${name}.gz
    DEPENDS ${file} VERBATIM)
  list(APPEND compressed ${compressed_dir}/${name}.gz)
endforeach()
add_custom_target(drabina_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${compressed_dir}/drabina.6.gz ${compressed_dir}/drabina-replay.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${compressed_dir}/drabina-pytania.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md NOT-BUGS.md PHILOSOPHY.md LICENSE ${packaging}/copyright ${compressed_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/drabina)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
