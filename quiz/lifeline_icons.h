// The three helps' icons in the game screen's top right corner, in the
// order a click is tested against them: the rectangle a click runs the help
// in, where its used mark goes, and its name.
#pragma once

#include <string_view>

#include "platform/amigapl.h"
#include "quiz/lifelines.h"
#include "shell/places.h"

struct LifelineIcon {
  Rectangle box;
  Point usedMark;
  WORD* used;
  void (*run)();
  std::string_view label;      // AmigaPL
  std::string_view shortcuts;  // the key that runs it in keyboard play
};

inline constexpr LifelineIcon kLifelineIcons[3] = {
    {{444, 13, 496, 64}, {457, 42}, &HalveUsed, LifelineHalve, "Pół na pół"_apl, "5"},
    {{510, 13, 563, 64}, {521, 42}, &FriendUsed, LifelineFriend, "Telefon do przyjaciela"_apl, "T"},
    {{574, 13, 627, 64}, {586, 42}, &AudienceUsed, LifelineAudience, "Pytanie do publiczności"_apl, "P"},
};
inline constexpr int kHalveIcon = 0, kFriendIcon = 1, kAudienceIcon = 2;
