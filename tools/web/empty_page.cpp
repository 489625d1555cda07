// The floor of the page's start that tools/web/measure.sh holds the game
// against beside the bare page: a program that does nothing, linked with the
// game's runtime (its file system, storage and drawer), whose main notes when
// the page got there (emptyPage.mainAt).
#include <emscripten.h>

int main() {
  EM_ASM(window.emptyPage = {mainAt: performance.now()});
  return 0;
}
