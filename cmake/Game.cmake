# The game: the shell outside the platform, the records, the screens, the
# quiz, on top of drabina_platform, whichever host runs it. It reaches the
# machine only through the platform calls: tests/boundary checks its
# objects' symbols.
file(GLOB GAME_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/shell/*.cpp
  ${PROJECT_SOURCE_DIR}/records/*.cpp
  ${PROJECT_SOURCE_DIR}/screens/*.cpp
  ${PROJECT_SOURCE_DIR}/quiz/*.cpp)
add_library(drabina_game STATIC ${GAME_SOURCES})
target_link_libraries(drabina_game PUBLIC drabina_platform)
