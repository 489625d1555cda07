// The game screen in words: the question the screen shows, its rung and
// sum, the answers and helps with the rectangles the game tests clicks
// against, and what each help shows, as the snaps show it.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/name_entry.h"
#include "tests/scenario/game_fixture.h"
#include "tests/support/rectangles.h"

using namespace game_scenes;

namespace {

// The descriptions of a run, the AmigaPL texts in UTF-8 to read in a failure.
std::vector<ScreenDescription> Questions(const ProgramRun& run) {
  std::vector<ScreenDescription> questions;
  for (const ScreenDescription& d : run.descriptions) {
    EXPECT_EQ(d.kind, ScreenKind::Question);
    questions.push_back(d);
  }
  return questions;
}

std::vector<std::string> Utf8(const std::vector<std::string>& amigaPL) {
  std::vector<std::string> texts;
  for (const std::string& text : amigaPL) texts.push_back(amigapl::ToUtf8(text));
  return texts;
}

// The audience's bar of an answer read off a snap, in percent (a bar is
// 2 pixels higher than its share); -1 when the answer has no bar.
int BarPercent(const BitMap& snap, int answer) {
  const int height = 222 - BarTop(snap, answer);
  return height == 0 ? -1 : height - 2;
}

class QuestionDescription : public ScriptedGames {};

}  // namespace

TEST_F(QuestionDescription, TheQuestionOnScreenItsAnswersAndHelps) {
  FreshProgram();
  std::memcpy(PlayerName, "ADAM", 5);
  const ProgramRun run = RunFromScreen(drawer_, NextScreen::Game, "snap question\nclose\n");
  const auto record = RecordShown(SnapOf(run, "question"), {.level = 0, .name = "ADAM"});
  ASSERT_TRUE(record.has_value());
  const std::vector<ScreenDescription> questions = Questions(run);
  ASSERT_EQ(questions.size(), 1u);
  const ScreenDescription& q = questions[0];
  const std::string n = std::to_string(*record + 1);

  EXPECT_EQ(amigapl::ToUtf8(q.heading), "Pytanie 1 z 12 za 100 zł");
  EXPECT_EQ(Utf8(q.texts),
            (std::vector<std::string>{
                "Gracz: ADAM", "Pytanie łatwe numer " + n + " Część druga pytania " + n,
                "Pomoce do wykorzystania: Pół na pół, Telefon do przyjaciela, Pytanie do publiczności."}));
  EXPECT_TRUE(q.helpResults.empty());
  ASSERT_EQ(q.controls.size(), 7u);
  const char* answers[4] = {"A: A: dobra ", "B: B: zła ", "C: C: zła ", "D: D: zła "};
  for (int a = 0; a < 4; ++a) {
    SCOPED_TRACE(answers[a]);
    const ScreenControl& control = q.controls[a];
    EXPECT_EQ(control.kind, ControlKind::Answer);
    EXPECT_EQ(amigapl::ToUtf8(control.label), answers[a] + n);
    EXPECT_EQ(control.hit, AsRectangle(layout::kAnswers[a].hit));
    EXPECT_TRUE(control.available);
    EXPECT_EQ(control.shortcuts, std::string(1, char('A' + a)) + char('1' + a));
  }
  const char* helps[3] = {"Pół na pół", "Telefon do przyjaciela", "Pytanie do publiczności"};
  const char* helpKeys[3] = {"5", "T", "P"};
  for (int h = 0; h < 3; ++h) {
    SCOPED_TRACE(helps[h]);
    const ScreenControl& control = q.controls[4 + h];
    EXPECT_EQ(control.kind, ControlKind::Help);
    EXPECT_EQ(amigapl::ToUtf8(control.label), helps[h]);
    EXPECT_EQ(control.hit, AsRectangle(layout::kHelps[h].box));
    EXPECT_TRUE(control.available);
    EXPECT_EQ(control.shortcuts, helpKeys[h]);
  }
}

TEST_F(QuestionDescription, EveryRungWithItsSumAndTheSumGuaranteed) {
  const ProgramRun run = Play(RightAnswersUpTo(11) + "close\n");
  const std::vector<ScreenDescription> questions = Questions(run);
  ASSERT_EQ(questions.size(), 12u);
  for (int level = 0; level < 12; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const ScreenDescription& q = questions[level];
    EXPECT_EQ(amigapl::ToUtf8(q.heading),
              "Pytanie " + std::to_string(level + 1) + " z 12 za " + layout::kRungSums[level]);
    // The guaranteed rung's marker stays drawn once it is passed.
    const char* guaranteed = level > 7 ? "25000 zł" : level > 3 ? "1000 zł" : nullptr;
    const std::vector<std::string> texts = Utf8(q.texts);
    const bool said = texts.size() > 0 && texts[0].starts_with("Kwota gwarantowana: ");
    ASSERT_EQ(said, guaranteed != nullptr);
    if (guaranteed) {
      EXPECT_EQ(texts[0], std::string("Kwota gwarantowana: ") + guaranteed);
    }
  }
}

TEST_F(QuestionDescription, EachHelpSaysWhatItShowsUntilTheNextQuestion) {
  const ProgramRun run =
      Play("snap before\n" + ClickLine(kHalveClick) + ClickLine(kFriendClick) + ClickLine(kAudienceClick) +
           "snap audience\n" + ClickLine(kFriendClick) + RightClick(0) + "close\n");
  const std::vector<ScreenDescription> questions = Questions(run);
  // The used friend's icon gave no new description: the click did nothing.
  ASSERT_EQ(questions.size(), 5u);
  const ScreenDescription &halved = questions[1], &asked = questions[2], &polled = questions[3], &next = questions[4];

  // The halve left the right answer, A, and one other.
  std::vector<int> left;
  for (int a = 0; a < 4; ++a) {
    const ScreenControl& control = halved.controls[a];
    if (control.available) {
      left.push_back(a);
    } else {
      EXPECT_EQ(control.label, std::string(1, char('A' + a))) << "only the letter is left";
    }
  }
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(left[0], 0);
  const std::string other(1, char('A' + left[1]));
  const std::string halveSaid = "Pół na pół: zostały odpowiedzi A i " + other + ".";
  EXPECT_EQ(Utf8(halved.helpResults), std::vector<std::string>{halveSaid});
  EXPECT_FALSE(halved.controls[4].available);
  EXPECT_EQ(amigapl::ToUtf8(halved.texts.back()),
            "Pomoce do wykorzystania: Telefon do przyjaciela, Pytanie do publiczności.");

  EXPECT_EQ(Utf8(asked.helpResults),
            (std::vector<std::string>{halveSaid, "Telefon do przyjaciela: Myślę że to będzie Odpowiedź A."}));

  // The audience's box covers the friend's; its shares are the bars drawn,
  // for the two answers left.
  const BitMap& snap = SnapOf(run, "audience");
  std::string shares;
  for (int a = 0; a < 4; ++a) {
    const int percent = BarPercent(snap, a);
    EXPECT_EQ(percent >= 0, a == left[0] || a == left[1]) << char('A' + a);
    if (percent < 0) continue;
    shares += (shares.empty() ? "" : ", ") + std::string(1, char('A' + a)) + " " + std::to_string(percent) + "%";
  }
  EXPECT_EQ(Utf8(polled.helpResults),
            (std::vector<std::string>{halveSaid, "Pytanie do publiczności: " + shares + "."}));
  EXPECT_EQ(amigapl::ToUtf8(polled.texts.back()), "Wszystkie pomoce są już wykorzystane.");

  // The next question is drawn over all of it; the helps stay used.
  EXPECT_TRUE(next.helpResults.empty());
  for (int c = 0; c < 7; ++c) EXPECT_EQ(next.controls[c].available, c < 4) << c;
}

TEST_F(QuestionDescription, TheFriendsBoxOverTheAudiencesHidesIt) {
  const ProgramRun run = Play(ClickLine(kAudienceClick) + ClickLine(kFriendClick) + "close\n");
  const std::vector<ScreenDescription> questions = Questions(run);
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[1].helpResults.size(), 1u);
  EXPECT_EQ(Utf8(questions[2].helpResults),
            std::vector<std::string>{"Telefon do przyjaciela: Myślę że to będzie Odpowiedź A."});
}
