// The three lifelines in scripted games: what each draws, which answers
// stay clickable, and the used marks from the next question on.
#include <gtest/gtest.h>

#include <array>

#include "tests/scenario/game_fixture.h"

using namespace game_scenes;

namespace {

// Adds nothing to ScriptedGames; it gives these tests a suite name of their own.
class Lifelines : public ScriptedGames {};

// Draws the expected box over an already painted question. The answer is an index from 0, so 2
// gives the letter C. As the tests pass the right answer, they require the friend to name it.
void PaintFriend(Scene& scene, int rightAnswer) {
  scene.Box(440, 140, 600, 240, 1).Small(450, 160, AmigaPL("Myślę że to będzie"));
  scene.Small(450, 180, AmigaPL(std::string("Odpowiedź ") + char('A' + rightAnswer)));
}

// The audience box with the bars read off the snap; fails when a bar is
// not a whole rectangle standing on y 221, or a removed answer has one.
void PaintAudience(Scene& scene, const BitMap& snap, const std::vector<int>& shown) {
  // Shares its top, left and right edges with the friend's box but reaches down to 260 instead of
  // 240, so it covers that box completely.
  scene.Box(440, 140, 600, 260, 1).Small(445, 238, "   A    B    C    D");
  LONG sum = 0;
  for (int a = 0; a < 4; ++a) {
    const bool isShown = std::find(shown.begin(), shown.end(), a) != shown.end();
    const int top = BarTop(snap, a);
    // The bar's last row is 221, so a top of 200 means 22 rows: 2 for a bar of nothing and 10 for
    // each unit, here 2 units.
    const int height = 222 - top;
    if (!isShown) {
      EXPECT_EQ(PixelAt(snap, kBarLeft[a] + 10, 221), kBlack) << "a removed answer has a bar: " << char('A' + a);
      continue;
    }
    EXPECT_EQ((height - 2) % 10, 0) << "bar " << char('A' + a) << " is " << height << " high";
    sum += (height - 2) / 10;
    // The heights are drawn by chance, so they are taken from the snap and painted into the
    // expected scene. The caller's comparison of whole screens then checks each bar's edges and
    // fill.
    scene.Box(kBarLeft[a], top, kBarLeft[a] + 20, 221, 2);
  }
  EXPECT_LE(sum, 9);
}

// The answers the halve left, read off the snap: the right one and exactly
// one other.
std::vector<int> AnswersLeft(const BitMap& snap, const QuestionScreen& before, int rightAnswer) {
  // Paints each possible pair and keeps the one that matches the snap. For right answer 2 the
  // pairs are 0 and 2, 1 and 2, 2 and 3, with the lower index first.
  for (int other = 0; other < 4; ++other) {
    if (other == rightAnswer) continue;
    QuestionScreen halved = before;
    halved.answers = {std::min(rightAnswer, other), std::max(rightAnswer, other)};
    if (Difference(snap, PaintQuestion(halved).Bitmap()).empty()) return halved.answers;
  }
  // This does not stop the test, so callers get an empty list and must check its size where they
  // depend on two answers.
  ADD_FAILURE() << "the halve did not leave the right answer and one other";
  return {};
}

}  // namespace

TEST_F(Lifelines, HalveThenFriendOnTheHardestTier) {
  const ProgramRun run = Play(RightAnswersUpTo(8) + "snap before\n" + ClickLine(kHalveClick) + "snap halved\n" +
                              ClickLine(kFriendClick) + "snap friend\n" + RightClick(8) + "snap next\nclose\n");
  // The test cannot know which record was drawn, so it reads it off the untouched screen and
  // builds the later expected screens from it.
  const auto record = RecordShown(SnapOf(run, "before"), {.level = 8});
  ASSERT_TRUE(record.has_value());
  const QuestionScreen before{.level = 8, .record = *record};
  // The right answer on this tier is C, index 2.
  const std::vector<int> left = AnswersLeft(SnapOf(run, "halved"), before, 2);

  QuestionScreen halved = before;
  halved.answers = left;
  Scene withFriend = PaintQuestion(halved);
  PaintFriend(withFriend, 2);
  EXPECT_EQ(Difference(SnapOf(run, "friend"), withFriend.Bitmap()), "");

  // From the next question on the icons are crossed out and all four answers are back.
  EXPECT_TRUE(RecordShown(SnapOf(run, "next"), {.level = 9, .halveUsed = true, .friendUsed = true}).has_value());
}

TEST_F(Lifelines, HalveThenAudienceDrawsTwoBars) {
  const ProgramRun run = Play("snap before\n" + ClickLine(kHalveClick) + "snap halved\n" + ClickLine(kAudienceClick) +
                              "snap audience\n" + RightClick(0) + "snap next\nclose\n");
  const auto record = RecordShown(SnapOf(run, "before"), {.level = 0});
  ASSERT_TRUE(record.has_value());
  QuestionScreen halved{.level = 0, .record = *record};
  // Until this assignment `halved` still has all four answers, which is what AnswersLeft needs as
  // its starting screen.
  halved.answers = AnswersLeft(SnapOf(run, "halved"), halved, 0);
  // With an empty list PaintAudience would take every answer as removed and bury the real failure
  // under others.
  ASSERT_EQ(halved.answers.size(), 2u);

  Scene withAudience = PaintQuestion(halved);
  PaintAudience(withAudience, SnapOf(run, "audience"), halved.answers);
  EXPECT_EQ(Difference(SnapOf(run, "audience"), withAudience.Bitmap()), "");
  EXPECT_TRUE(RecordShown(SnapOf(run, "next"), {.level = 1, .halveUsed = true, .audienceUsed = true}).has_value());
}

TEST_F(Lifelines, FriendThenAudienceLeavesOnlyTheAudienceBox) {
  const ProgramRun run = Play(RightAnswersUpTo(4) + "snap before\n" + ClickLine(kFriendClick) + "snap friend\n" +
                              ClickLine(kAudienceClick) + "snap audience\n" + RightClick(4) + "snap next\nclose\n");
  const auto record = RecordShown(SnapOf(run, "before"), {.level = 4});
  ASSERT_TRUE(record.has_value());
  const QuestionScreen question{.level = 4, .record = *record};

  Scene withFriend = PaintQuestion(question);
  PaintFriend(withFriend, 1);
  EXPECT_EQ(Difference(SnapOf(run, "friend"), withFriend.Bitmap()), "");

  // Painted on the bare question, not over withFriend, so any remnant of the friend's box in the
  // snap counts as a difference.
  Scene withAudience = PaintQuestion(question);
  PaintAudience(withAudience, SnapOf(run, "audience"), {0, 1, 2, 3});
  EXPECT_EQ(Difference(SnapOf(run, "audience"), withAudience.Bitmap()), "");
  EXPECT_TRUE(RecordShown(SnapOf(run, "next"), {.level = 5, .friendUsed = true, .audienceUsed = true}).has_value());
}

TEST_F(Lifelines, RemovedAnswersAndUsedIconsIgnoreClicks) {
  // A first run finds which answers the halve takes; the same clock draws
  // the same again.
  const ProgramRun probe = Play("snap before\n" + ClickLine(kHalveClick) + "snap halved\nclose\n");
  const auto record = RecordShown(SnapOf(probe, "before"), {.level = 0});
  ASSERT_TRUE(record.has_value());
  const QuestionScreen before{.level = 0, .record = *record};
  const std::vector<int> left = AnswersLeft(SnapOf(probe, "halved"), before, 0);
  ASSERT_EQ(left.size(), 2u);
  // Clicks on the two answers that were taken away; if either still counted, it would be a wrong
  // answer and end the game.
  std::string removedClicks;
  for (int a = 0; a < 4; ++a) {
    if (std::find(left.begin(), left.end(), a) == left.end()) removedClicks += ClickLine(kAnswerClick[a]);
  }

  // The halve is again the first lifeline used, so it takes the same answers as in the probe. Each
  // group of clicks to be ignored lies between two snaps, and a right answer follows it to show
  // that the game still plays on.
  const ProgramRun run =
      Play(ClickLine(kHalveClick) + ClickLine(kFriendClick) + "snap used\n" + removedClicks + ClickLine(kHalveClick) +
           ClickLine(kFriendClick) + "snap after\n" + RightClick(0) + "snap next\n" + ClickLine(kHalveClick) +
           ClickLine(kFriendClick) + "snap ignored\n" + RightClick(1) + "snap third\nclose\n");
  EXPECT_EQ(Difference(SnapOf(run, "after"), SnapOf(run, "used")), "");
  const QuestionScreen marked{.level = 1, .halveUsed = true, .friendUsed = true};
  EXPECT_TRUE(RecordShown(SnapOf(run, "next"), marked).has_value()) << "the game did not go on to question 2";
  // The icons used on the first question stay dead on the second, where they are already crossed
  // out.
  EXPECT_EQ(Difference(SnapOf(run, "ignored"), SnapOf(run, "next")), "");
  EXPECT_TRUE(RecordShown(SnapOf(run, "third"), {.level = 2, .halveUsed = true, .friendUsed = true}).has_value());
}
