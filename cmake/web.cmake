# The game for the browser, with Debian's emscripten (tools/web/build.sh):
# the web host instead of SDL2 and the headless host, libjpeg-turbo built
# for WebAssembly (TURBOJPEG_ROOT: where its turbojpeg.h and
# libturbojpeg.a are) and stb_image for PNG. Makes drabina.js, .wasm and
# .data (the drawer) in the build folder; build.sh adds the page.
set(TURBOJPEG_ROOT "" CACHE PATH "libjpeg-turbo built with emscripten: include/ and lib/")
set(TURBOJPEG_INCLUDE ${TURBOJPEG_ROOT}/include)
set(TURBOJPEG_LIBRARY ${TURBOJPEG_ROOT}/lib/libturbojpeg.a)
if(NOT EXISTS ${TURBOJPEG_INCLUDE}/turbojpeg.h OR NOT EXISTS ${TURBOJPEG_LIBRARY})
  message(FATAL_ERROR "no libjpeg-turbo for WebAssembly in TURBOJPEG_ROOT (${TURBOJPEG_ROOT}): build with tools/web/build.sh")
endif()

# ProgramExit crosses the program as a C++ exception.
add_compile_options(-fexceptions)

file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/shell/platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/(sdl_|headless_host|script|png_file|replay_run|progdir|web_host_main)[^/]*\\.cpp$|_libpng\\.cpp$")
add_library(drabina_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(drabina_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_include_directories(drabina_platform PRIVATE ${TURBOJPEG_INCLUDE} /usr/include/stb)
target_link_libraries(drabina_platform PUBLIC ${TURBOJPEG_LIBRARY})

include(cmake/Game.cmake)

set(WEB_HOST_JS ${PROJECT_SOURCE_DIR}/shell/platform/host/web_host.js)
add_executable(drabina shell/platform/host/web_host_main.cpp)
target_link_libraries(drabina PRIVATE drabina_game)
target_link_options(drabina PRIVATE
  -fexceptions
  -sENVIRONMENT=web
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_IMPORTS=['drabina_wait']"
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  --pre-js ${WEB_HOST_JS}
  --preload-file ${PROJECT_SOURCE_DIR}/data@/drabina)
set_target_properties(drabina PROPERTIES SUFFIX .js LINK_DEPENDS ${WEB_HOST_JS})
