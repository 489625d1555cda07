#include "shell/intro.h"

#include "shell/description_parts.h"
#include "shell/pictures.h"
#include "shell/platform/amigapl.h"
#include "shell/platform/dos.h"

namespace {

struct IntroCard {
  CONST_STRPTR picture;
  LONG pauseTicks;
};

constexpr IntroCard kIntro[] = {
    {"PROGDIR:grafika/vornel.jpg", 75},
    {"PROGDIR:grafika/quillmarsh.jpg", 150},
    {"PROGDIR:grafika/tytulowa.jpg", 150},
};

}  // namespace

void PlayIntro() {
  DescribeTitle(ScreenKind::Intro, "Drabina"_apl);
  for (const IntroCard& card : kIntro) {
    ShowPicture(card.picture, 0, 0);
    Delay(card.pauseTicks);
  }
}
