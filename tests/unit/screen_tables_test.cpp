// The program's tables of places against the designed ones, which every
// other test takes its numbers from (tests/support/screen_layout.h). The
// golden screens show few of these numbers: no hit rectangle's edge, no
// sheet place of a button they do not light, no rung above the first. A
// wrong one fails the menu and game scenarios as a picture or a click that
// went astray; here it is named, field by field.
#include <gtest/gtest.h>

#include "quiz/answer_fields.h"
#include "quiz/lifeline_icons.h"
#include "quiz/rung_markers.h"
#include "screens/menu_buttons.h"
#include "tests/support/program_run.h"
#include "tests/support/rectangles.h"
#include "tests/support/screen_layout.h"

TEST(ScreenTables, MenuButtonsAreTheDesignedOnes) {
  EXPECT_EQ(kButtonHitLeft, layout::kHitLeft);
  EXPECT_EQ(kButtonHitRight, layout::kHitRight);
  EXPECT_EQ(kButtonLitSheetX, layout::kLitSheetX);
  EXPECT_EQ(kButtonNormalSheetX, layout::kNormalSheetX);
  EXPECT_EQ(kButtonDrawnX, layout::kDrawnX);
  EXPECT_EQ(kButtonImageWidth, layout::kImageWidth);
  EXPECT_EQ(kButtonImageHeight, layout::kImageHeight);
  ASSERT_EQ(kMenuButtons.size(), std::size(layout::kButtons));
  for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
    SCOPED_TRACE("button " + std::to_string(i + 1));
    const MenuButton& got = kMenuButtons[i];
    const layout::Button& want = layout::kButtons[i];
    EXPECT_EQ(got.hitTop, want.hitTop);
    EXPECT_EQ(got.hitBottom, want.hitBottom);
    EXPECT_EQ(got.litSheetY, want.litSheetY);
    EXPECT_EQ(got.normalSheetY, want.normalSheetY);
    EXPECT_EQ(got.drawnY, want.drawnY);
  }
  const MenuAction actions[] = {MenuAction::NewGame, MenuAction::None, MenuAction::BestResults, MenuAction::Information,
                                MenuAction::Quit};
  for (std::size_t i = 0; i < kMenuButtons.size(); ++i) EXPECT_EQ(kMenuButtons[i].action, actions[i]) << i + 1;
}

TEST(ScreenTables, RungMarkersAreTheDesignedOnes) {
  ASSERT_EQ(std::size(kRungMarkers), std::size(layout::kRungs));
  for (int rung = 0; rung < int(std::size(kRungMarkers)); ++rung) {
    SCOPED_TRACE("rung " + std::to_string(rung));
    EXPECT_EQ(kRungMarkers[rung].x, layout::kRungs[rung].x);
    EXPECT_EQ(kRungMarkers[rung].y, layout::kRungs[rung].y);
    EXPECT_EQ(kRungMarkers[rung].text, layout::RungMarkerText(rung));
    EXPECT_EQ(kRungMarkers[rung].sum, AmigaPL(layout::kRungSums[rung]));
  }
}

TEST(ScreenTables, AnswersAndHelpIconsAreTheDesignedOnes) {
  for (int answer = 0; answer < 4; ++answer) {
    SCOPED_TRACE(std::string("answer ") + char('A' + answer));
    const AnswerField& got = kAnswerFields[answer];
    const layout::Answer& want = layout::kAnswers[answer];
    EXPECT_EQ(got.textAt.x, want.textX);
    EXPECT_EQ(got.textAt.y, want.textY);
    EXPECT_EQ(got.hit, AsRectangle(want.hit));
    EXPECT_EQ(got.code, want.code);
    EXPECT_EQ(got.letter, std::string(1, char('A' + answer)));
  }
  const WORD* flags[3] = {&HalveUsed, &FriendUsed, &AudienceUsed};
  for (int help = 0; help < 3; ++help) {
    SCOPED_TRACE("help " + std::to_string(help));
    const LifelineIcon& got = kLifelineIcons[help];
    EXPECT_EQ(got.box, AsRectangle(layout::kHelps[help].box));
    EXPECT_EQ(got.usedMark.x, layout::kHelps[help].markX);
    EXPECT_EQ(got.usedMark.y, layout::kHelps[help].markY);
    EXPECT_EQ(got.used, flags[help]);
  }
}
