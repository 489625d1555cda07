// The description as a screen reader would say it: every part in reading
// order, controls with their role and state, and only what is new when the
// same screen is described again.
#include "platform/host/spoken_description.h"

#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace {

using Lines = std::vector<std::string>;

ScreenDescription Question() {
  return {.kind = ScreenKind::Question,
          .heading = AmigaPL("Pytanie 2 z 12 za 200 zł"),
          .texts = {"Gracz: ADAM", AmigaPL("Ile kół ma rower?")},
          .controls = {{.kind = ControlKind::Answer, .label = "A: 2"},
                       {.kind = ControlKind::Answer, .label = "B", .available = false},
                       {.kind = ControlKind::Help, .label = AmigaPL("Pół na pół"), .available = false},
                       {.kind = ControlKind::Help, .label = "Telefon do przyjaciela"}}};
}

}  // namespace

TEST(SpokenDescription, ControlsAreSaidWithWhatTheyAreAndTheirState) {
  struct Case {
    ScreenControl control;
    std::string said;
  };
  const Case cases[] = {
      {{.kind = ControlKind::Button, .label = "Nowa gra"}, "Nowa gra, przycisk"},
      {{.kind = ControlKind::Button, .label = "Nowa gra", .available = false}, "Nowa gra, przycisk nieczynny"},
      {{.kind = ControlKind::Answer, .label = "A: 4"}, "A: 4, odpowiedź"},
      {{.kind = ControlKind::Answer, .label = "C", .available = false}, "C, odpowiedź usunięta"},
      {{.kind = ControlKind::Help, .label = AmigaPL("Pół na pół")}, "Pół na pół, pomoc"},
      {{.kind = ControlKind::Help, .label = "Telefon", .available = false}, "Telefon, pomoc wykorzystana"},
      {{.kind = ControlKind::NameField, .label = AmigaPL("Imię")}, "Imię, pole tekstowe, puste"},
      {{.kind = ControlKind::NameField, .label = AmigaPL("Imię"), .value = "ADAM 2"}, "Imię, pole tekstowe: ADAM 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(spoken::Control(c.control), c.said);
}

TEST(SpokenDescription, AScreenIsSaidInReadingOrder) {
  ScreenDescription question = Question();
  question.helpResults = {AmigaPL("Pół na pół: zostały odpowiedzi A i D.")};
  EXPECT_EQ(spoken::Screen(question),
            (Lines{"Pytanie 2 z 12 za 200 zł", "Gracz: ADAM", "Ile kół ma rower?",
                   "Pół na pół: zostały odpowiedzi A i D.", "A: 2, odpowiedź", "B, odpowiedź usunięta",
                   "Pół na pół, pomoc wykorzystana", "Telefon do przyjaciela, pomoc"}));

  const ScreenDescription best{
      .kind = ScreenKind::BestResults,
      .heading = "Najlepsze wyniki",
      .table = {.columns = {"Miejsce", AmigaPL("Imię")}, .rows = {{"1", "ALA"}, {"2", "OLA"}}}};
  EXPECT_EQ(spoken::Screen(best), (Lines{"Najlepsze wyniki", "Miejsce 1, Imię ALA", "Miejsce 2, Imię OLA"}));
}

TEST(SpokenDescription, NewsIsAllOfANewScreenAndOnlyWhatTheHelpsAddOnTheSameOne) {
  const ScreenDescription first = Question();
  EXPECT_EQ(spoken::News(nullptr, first), spoken::Screen(first));

  ScreenDescription halved = first;
  halved.helpResults = {AmigaPL("Pół na pół: zostały odpowiedzi A i D.")};
  EXPECT_EQ(spoken::News(&first, halved), Lines{"Pół na pół: zostały odpowiedzi A i D."});
  ScreenDescription asked = halved;
  asked.helpResults.push_back(AmigaPL("Telefon do przyjaciela: Myślę że to będzie Odpowiedź A."));
  EXPECT_EQ(spoken::News(&halved, asked), Lines{"Telefon do przyjaciela: Myślę że to będzie Odpowiedź A."});
  // A typed letter changes the field, which a reader echoes itself.
  EXPECT_EQ(spoken::News(&asked, asked), Lines{});

  ScreenDescription next = first;
  next.heading = AmigaPL("Pytanie 3 z 12 za 500 zł");
  EXPECT_EQ(spoken::News(&asked, next), spoken::Screen(next));
  ScreenDescription end{.kind = ScreenKind::GameEnd, .heading = "Koniec gry"};
  EXPECT_EQ(spoken::News(&next, end), Lines{"Koniec gry"});
}
