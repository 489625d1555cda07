// The menu screens, the intro and the end of a game in words: the menu's
// buttons where their clicks act, the name field with the name typed so far,
// the best results as a table, the prize, and the click that leaves.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/amigapl.h"
#include "tests/scenario/menu_screens_fixture.h"
#include "tests/support/rectangles.h"

namespace menu_screens {
namespace {

std::string Utf8(std::string_view amigaPL) { return amigapl::ToUtf8(amigaPL); }

std::vector<ScreenKind> Kinds(const ProgramRun& run) {
  std::vector<ScreenKind> kinds;
  for (const ScreenDescription& d : run.descriptions) kinds.push_back(d.kind);
  return kinds;
}

std::string ClickIn(const Rectangle& r) {
  return "click " + std::to_string((r.MinX + r.MaxX) / 2) + " " + std::to_string((r.MinY + r.MaxY) / 2) + "\n";
}

// The one control of a screen that leaves for the menu on any click.
void ExpectBackToMenu(const ScreenDescription& d, Rectangle hit) {
  ASSERT_EQ(d.controls.size(), 1u);
  EXPECT_EQ(d.controls[0].kind, ControlKind::Button);
  EXPECT_EQ(Utf8(d.controls[0].label), "Wróć do menu");
  EXPECT_EQ(d.controls[0].hit, hit);
  EXPECT_EQ(d.controls[0].shortcuts, "\x1b");
}

TEST_F(MenuScreens, TheMenuNamesItsButtonsWhereTheirClicksAct) {
  struct Case {
    int button;  // of the design's table
    const char* label;
    std::vector<ScreenKind> then;  // the screens a click on it leads to
  };
  const Case cases[] = {
      {0, "Nowa gra", {ScreenKind::NameEntry}},
      {2, "Najlepsze wyniki", {ScreenKind::BestResults}},
      {3, "Informacje", {ScreenKind::Information, ScreenKind::MainMenu}},
      {4, "Koniec", {}},
  };
  const ProgramRun shown = Run(NextScreen::MainMenu, "close\n");
  ASSERT_EQ(shown.descriptions.size(), 1u);
  const ScreenDescription& menu = shown.descriptions[0];
  EXPECT_EQ(menu.kind, ScreenKind::MainMenu);
  EXPECT_EQ(Utf8(menu.heading), "Menu główne");
  // The second button does nothing and has no label: it is left out.
  ASSERT_EQ(menu.controls.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.label);
    const ScreenControl& control = menu.controls[i];
    EXPECT_EQ(Utf8(control.label), c.label);
    EXPECT_EQ(control.kind, ControlKind::Button);
    EXPECT_TRUE(control.available);
    const layout::Button& b = layout::kButtons[c.button];
    EXPECT_EQ(control.hit, (Rectangle{layout::kHitLeft, WORD(b.hitTop), layout::kHitRight, WORD(b.hitBottom)}));

    Reset();
    const ProgramRun clicked = Run(NextScreen::MainMenu, ClickIn(control.hit) + "close\n");
    std::vector<ScreenKind> then = {ScreenKind::MainMenu};
    then.insert(then.end(), c.then.begin(), c.then.end());
    EXPECT_EQ(Kinds(clicked), then);
  }
}

TEST_F(MenuScreens, TheIntroAndTheInformationHaveAHeadingOnly) {
  const ProgramRun run = RunWithIntro("click 300 350\nclose\n");
  ASSERT_EQ(Kinds(run), (std::vector<ScreenKind>{ScreenKind::Intro, ScreenKind::MainMenu, ScreenKind::Information,
                                                 ScreenKind::MainMenu}));
  EXPECT_EQ(Utf8(run.descriptions[0].heading), "Drabina");
  EXPECT_EQ(Utf8(run.descriptions[2].heading), "Jak grać?");
  for (const int i : {0, 2}) {
    EXPECT_TRUE(run.descriptions[i].texts.empty());
    EXPECT_TRUE(run.descriptions[i].controls.empty());
  }
}

TEST_F(MenuScreens, TheNameFieldHoldsTheNameTypedSoFarAndItsInk) {
  FillQuestions(drawer_);
  // q does nothing, so it gives no description; Return leaves for the game.
  const ProgramRun run = Run(NextScreen::NameEntry, "key a\nkey q\nkey b\nsnap ab\nkey 8\nkey 2\nkey 13\nclose\n");
  std::vector<std::string> values;
  for (const ScreenDescription& d : run.descriptions) {
    if (d.kind != ScreenKind::NameEntry) continue;
    ASSERT_EQ(d.controls.size(), 1u);
    EXPECT_EQ(d.controls[0].kind, ControlKind::NameField);
    EXPECT_EQ(Utf8(d.controls[0].label), "Imię");
    values.push_back(d.controls[0].value);
  }
  EXPECT_EQ(values, (std::vector<std::string>{"", "A", "AB", "A", "A "}));
  EXPECT_EQ(run.descriptions.back().kind, ScreenKind::Question);

  const ScreenDescription& name = run.descriptions[0];
  EXPECT_EQ(Utf8(name.heading), "Jak się nazywasz?");
  ASSERT_EQ(name.texts.size(), 1u);
  EXPECT_NE(Utf8(name.texts[0]).find("najwyżej 11 znaków"), std::string::npos);
  // The field's rectangle is its eleven cells, one line of the large font,
  // and holds all the ink of the name drawn in it.
  const Rectangle field = name.controls[0].hit;
  EXPECT_EQ(field.MinX, 200);
  EXPECT_EQ(field.MaxX, 200 + 11 * 15 - 1);
  EXPECT_EQ(field.MaxY - field.MinY + 1, 22);
  const BitMap& ab = SnapOf(run, "ab");
  EXPECT_GT(InkIn(ab, field.MinX, field.MinY, field.MaxX, field.MaxY), 0);
  EXPECT_EQ(InkIn(ab, 0, 0, 639, 479), InkIn(ab, field.MinX, field.MinY, field.MaxX, field.MaxY));
}

TEST_F(MenuScreens, TheBestResultsAreATableOfTheNamesShown) {
  std::memcpy(HighScoreTable.names[0], "ALA\0         \0", kHighScoreNameSize);
  std::memcpy(HighScoreTable.names[1], "             \0", kHighScoreNameSize);  // shows nothing
  std::memcpy(HighScoreTable.names[2], " OLA 2\0\0\0\0\0\0\0W", kHighScoreNameSize);
  std::memcpy(HighScoreTable.names[3],
              "ZO\xA0"
              "FIA\0\0\0\0\0\0\0\0",
              kHighScoreNameSize);  // a no-break space
  const ProgramRun run = Run(NextScreen::BestResults, "close\n");
  ASSERT_EQ(run.descriptions.size(), 1u);
  const ScreenDescription& best = run.descriptions[0];
  EXPECT_EQ(best.kind, ScreenKind::BestResults);
  EXPECT_EQ(Utf8(best.heading), "Najlepsze wyniki");
  EXPECT_EQ(best.table.columns, (std::vector<std::string>{"Miejsce", AmigaPL("Imię")}));
  EXPECT_EQ(best.table.rows, (std::vector<std::vector<std::string>>{{"1", "ALA"},
                                                                    {"3", "OLA 2"},
                                                                    {"4",
                                                                     "ZO\xA0"
                                                                     "FIA"}}));
  EXPECT_TRUE(best.texts.empty());
  ExpectBackToMenu(best, {1, 1, 639, 479});

  Reset();
  const ProgramRun empty = Run(NextScreen::BestResults, "click 1 1\nclose\n");
  ASSERT_EQ(Kinds(empty), (std::vector<ScreenKind>{ScreenKind::BestResults, ScreenKind::MainMenu}));
  EXPECT_TRUE(empty.descriptions[0].table.rows.empty());
  EXPECT_EQ(empty.descriptions[0].texts, std::vector<std::string>{"Tabela jest pusta."});
}

TEST_F(MenuScreens, TheEndOfAGameSaysThePrize) {
  FillQuestions(drawer_);
  struct Case {
    int right;  // answers before the last click, which is wrong unless all twelve are right
    const char* prize;
  };
  const Case cases[] = {{0, "Twoja wygrana: 0 zł"}, {4, "Twoja wygrana: 1000 zł"}, {12, "Twoja wygrana: 10000000 zł"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prize);
    Reset();
    FillQuestions(drawer_);
    std::string answers;
    for (int i = 0; i < c.right; ++i) answers += "click 100 400\n";
    if (c.right < 12) answers += "click 400 400\n";
    const ProgramRun run = Run(NextScreen::Game, answers + "click 0 1\nclose\n");
    ASSERT_GE(run.descriptions.size(), 2u);
    const ScreenDescription& end = run.descriptions[run.descriptions.size() - 2];
    EXPECT_EQ(end.kind, ScreenKind::GameEnd);
    EXPECT_EQ(Utf8(end.heading), "Koniec gry");
    EXPECT_EQ(end.texts, std::vector<std::string>{AmigaPL(c.prize)});
    ExpectBackToMenu(end, {0, 1, 639, 479});
    EXPECT_EQ(run.descriptions.back().kind, ScreenKind::MainMenu) << "a click on the control's rectangle left";
  }
}

}  // namespace
}  // namespace menu_screens
