// The floor of the page's start that tools/web/measure.sh holds the game
// against beside the bare page: a program that does nothing, linked with the
// game's runtime (its file system and storage), whose main notes when the
// page got there (emptyPageMainAt).
#include <emscripten.h>

int main() {
  EM_ASM(window.emptyPageMainAt = performance.now());
  return 0;
}
