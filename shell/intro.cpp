#include "shell/intro.h"

#include "platform/amigapl.h"
#include "platform/dos.h"
#include "shell/description_parts.h"
#include "shell/pictures.h"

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
