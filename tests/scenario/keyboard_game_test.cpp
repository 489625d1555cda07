// Keyboard play through a game, on the descriptions the game itself gives:
// once a help is used the focus is on the next control that still takes a
// click, so Return goes on from there, never back to the first answer.
#include <gtest/gtest.h>

#include "tests/scenario/game_fixture.h"

using namespace game_scenes;

namespace {

class KeyboardGame : public ScriptedGames {};

}  // namespace

TEST_F(KeyboardGame, AfterAHelpTheFocusIsOnTheNextControlThatTakesAClick) {
  // From the first answer four Tabs reach the halve; each Return then uses
  // the help the focus is on.
  const ProgramRun run = PlayGame(drawer_, "key 9\nkey 9\nkey 9\nkey 9\nkey 13\nkey 13\nkey 13\nclose\n",
                                  host::HeadlessHost::kDefaultClock,
                                  /*keyboardPlay=*/true);
  EXPECT_EQ(run.output, "");
  ASSERT_FALSE(run.descriptions.empty());
  const ScreenDescription& first = run.descriptions.front();
  const ScreenDescription& last = run.descriptions.back();
  ASSERT_EQ(last.kind, ScreenKind::Question);
  EXPECT_EQ(amigapl::ToUtf8(last.heading), amigapl::ToUtf8(first.heading)) << "an answer was chosen";
  ASSERT_EQ(last.controls.size(), 7u);
  for (int help = 4; help < 7; ++help) {
    EXPECT_FALSE(last.controls[help].available) << amigapl::ToUtf8(last.controls[help].label) << " was not used";
  }
}
