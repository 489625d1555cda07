// Keyboard play: which key moves the focus where, which one clicks where,
// and which ones go to the game as typed.
#include "platform/host/keyboard_play.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/key_names.h"

namespace {

using keyboard_play::Action;
using window_input::Key;
using window_input::KeyMessage;

ScreenControl Control(ControlKind kind, const char* label, Rectangle hit, bool available = true,
                      const char* shortcuts = "") {
  return {.kind = kind, .label = label, .hit = hit, .available = available, .shortcuts = shortcuts};
}

// A question after the halve took B and C away, with the friend used.
ScreenDescription Question(const char* heading = "Pytanie 1") {
  return {.kind = ScreenKind::Question,
          .heading = heading,
          .controls = {
              Control(ControlKind::Answer, "A: 1", {60, 380, 290, 420}, true, "A1"),
              Control(ControlKind::Answer, "B", {340, 380, 570, 420}, false, "B2"),
              Control(ControlKind::Answer, "C", {60, 430, 290, 470}, false, "C3"),
              Control(ControlKind::Answer, "D: 4", {340, 430, 570, 470}, true, "D4"),
              Control(ControlKind::Help, "Pół na pół", {444, 13, 496, 64}, false, "5"),
              Control(ControlKind::Help, "Telefon", {510, 13, 563, 64}, true, "T"),
              Control(ControlKind::Help, "Publiczność", {574, 13, 627, 64}, true, "P"),
          }};
}

KeyMessage Typed(UWORD code, UWORD qualifier = 0) { return {IDCMP_VANILLAKEY, code, qualifier}; }
KeyMessage Named(Key key) { return *window_input::NamedKey(key, 0); }

constexpr Action kMoved = {Action::Kind::None};
constexpr Action kTheKey = {Action::Kind::Key};
constexpr Action ClickAt(WORD x, WORD y) { return {Action::Kind::Click, x, y}; }

}  // namespace

namespace keyboard_play {
void PrintTo(const Action& action, std::ostream* out) {
  const char* kinds[] = {"the key", "a click", "nothing"};
  *out << kinds[int(action.kind)];
  if (action.kind == Action::Kind::Click) *out << " at (" << action.x << ", " << action.y << ")";
}
}  // namespace keyboard_play

TEST(KeyboardPlay, KeysMoveTheFocusOverWhatTakesAClickAndActOnIt) {
  struct Case {
    const char* what;
    std::vector<KeyMessage> before;  // pressed first, from the focus on answer A
    KeyMessage key;
    Action action;
    int focusAfter;
  };
  const Case cases[] = {
      {"Tab skips the answers taken away", {}, Typed(9), kMoved, 3},
      {"Down as Tab", {}, Named(Key::Down), kMoved, 3},
      {"Right as Tab", {}, Named(Key::Right), kMoved, 3},
      {"Tab skips the used help", {Typed(9)}, Typed(9), kMoved, 5},
      {"Tab goes round from the last", {Typed(9), Typed(9), Typed(9)}, Typed(9), kMoved, 0},
      {"Shift+Tab goes round from the first", {}, Typed(9, IEQUALIFIER_LSHIFT), kMoved, 6},
      {"Up as Shift+Tab", {}, Named(Key::Up), kMoved, 6},
      {"Left as Shift+Tab", {Typed(9)}, Named(Key::Left), kMoved, 0},
      {"Return clicks the middle of the focused control", {}, Typed(13), ClickAt(175, 400), 0},
      {"Space too", {Typed(9)}, Typed(32), ClickAt(455, 450), 3},
      {"a letter chooses its answer and takes the focus", {}, Typed('d'), ClickAt(455, 450), 3},
      {"in capitals too", {}, Typed('D', IEQUALIFIER_LSHIFT), ClickAt(455, 450), 3},
      {"a digit too", {}, Typed('4'), ClickAt(455, 450), 3},
      {"a help by its key", {}, Typed('t'), ClickAt(536, 38), 5},
      {"an answer taken away acts on nothing", {}, Typed('b'), kMoved, 0},
      {"a used help acts on nothing", {}, Typed('5'), kMoved, 0},
      {"a key of no control goes to the game", {}, Typed('x'), kTheKey, 0},
      {"so does Esc where nothing leaves", {}, Typed(27), kTheKey, 0},
      {"and a function key", {}, Named(Key::Help), kTheKey, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keyboard_play::Focus focus;
    focus.Describe(Question());
    for (const KeyMessage& key : c.before) focus.Press(key, 0);
    EXPECT_EQ(focus.Press(c.key, 0), c.action);
    EXPECT_EQ(focus.Focused(), c.focusAfter);
  }
}

TEST(KeyboardPlay, TheFocusStaysOnItsScreenAndStartsAfreshOnAnother) {
  keyboard_play::Focus focus;
  EXPECT_FALSE(focus.Ring().has_value());
  focus.Describe(Question());
  ASSERT_EQ(focus.Focused(), 0);
  EXPECT_EQ(focus.Ring()->MinX, 60);

  // The same question described anew (a help used): the focus stays, and
  // leaves a control that no longer takes a click for the next that does.
  focus.Press(Typed(9), 0);
  focus.Press(Typed(9), 0);
  ASSERT_EQ(focus.Focused(), 5);
  ScreenDescription friendUsed = Question();
  friendUsed.controls[5].available = false;
  focus.Describe(friendUsed);
  EXPECT_EQ(focus.Focused(), 6);
  focus.Describe(friendUsed);
  EXPECT_EQ(focus.Focused(), 6);

  // The next question starts on its first answer.
  focus.Describe(Question("Pytanie 2"));
  EXPECT_EQ(focus.Focused(), 0);

  // A screen with nothing to click: no ring, and every key is the game's.
  focus.Describe({.kind = ScreenKind::Information, .heading = "Jak grać?"});
  EXPECT_EQ(focus.Focused(), -1);
  EXPECT_FALSE(focus.Ring().has_value());
  for (const KeyMessage& key : {Typed(9), Typed(13), Typed(32), Typed('a')}) EXPECT_EQ(focus.Press(key, 0), kTheKey);
}

TEST(KeyboardPlay, TheNameFieldTakesEveryKeyButTab) {
  keyboard_play::Focus focus;
  focus.Describe({.kind = ScreenKind::NameEntry,
                  .heading = "Jak się nazywasz?",
                  .controls = {Control(ControlKind::NameField, "Imię", {200, 305, 364, 326})}});
  ASSERT_EQ(focus.Focused(), 0);
  for (const KeyMessage& key :
       {Typed('a'), Typed('t'), Typed('5'), Typed(13), Typed(32), Typed(8), Typed(2), Typed(27), Named(Key::Down)}) {
    EXPECT_EQ(focus.Press(key, 0), kTheKey) << key.code;
  }
  EXPECT_EQ(focus.Press(Typed(9), 0), kMoved);
  EXPECT_EQ(focus.Press(Typed(9, IEQUALIFIER_RSHIFT), 0), kMoved);
  EXPECT_EQ(focus.Focused(), 0);
}

TEST(KeyboardPlay, EscLeavesWhereAClickAnywhereLeaves) {
  keyboard_play::Focus focus;
  focus.Describe({.kind = ScreenKind::GameEnd,
                  .heading = "Koniec gry",
                  .controls = {Control(ControlKind::Button, "Wróć do menu", {0, 1, 639, 479}, true, "\x1b")}});
  EXPECT_EQ(focus.Press(Typed(27), 0), ClickAt(319, 240));
  EXPECT_EQ(focus.Press(Typed(13), 0), ClickAt(319, 240));
}

TEST(KeyboardPlay, KeysTypedOnAfterTheNameNeverActOnTheNextScreen) {
  struct Press {
    KeyMessage key;
    double at;
    Action action = kTheKey;
  };
  struct Case {
    const char* what;
    std::vector<Press> name;  // typed into the name field, whose screen then ends
    std::vector<Press> question;
  };
  // A name typed past its eleven characters: the twelfth key starts the game.
  std::vector<Press> longName;
  for (int i = 0; i < 12; ++i) longName.push_back({Typed('a' + i), 100.0 * i});
  const Case cases[] = {
      {"keys typed on at once",
       longName,
       {{Typed('a'), 1200},
        {Typed('d'), 1300},
        {Typed(13), 1400},
        {Typed(32), 1500},
        {Typed(9), 1600},
        {Typed('t'), 1700}}},
      {"typed on for long, a key at a time", longName,
       [] {
         std::vector<Press> typedOn;
         for (int i = 0; i < 40; ++i) typedOn.push_back({Typed('a'), 1200.0 + 900 * i});
         return typedOn;
       }()},
      {"a key after a pause acts", longName, {{Typed('a'), 1100 + 1000, ClickAt(175, 400)}}},
      {"the run ends with its pause, whatever comes later",
       longName,
       {{Typed('b'), 1200}, {Typed('d'), 1200 + 1000, ClickAt(455, 450)}, {Typed('t'), 2250, ClickAt(536, 38)}}},
      {"a name ended by Return: the next key acts at once",
       {{Typed('e'), 0}, {Typed('w'), 100}, {Typed('a'), 200}, {Typed(13), 300}},
       {{Typed('a'), 310, ClickAt(175, 400)}}},
      {"a name left by Tab is still being typed", {{Typed('e'), 0}, {Typed(9), 100, kMoved}}, {{Typed('a'), 200}}},
  };
  const ScreenDescription nameScreen = {.kind = ScreenKind::NameEntry,
                                        .heading = "Jak się nazywasz?",
                                        .controls = {Control(ControlKind::NameField, "Imię", {200, 305, 364, 326})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keyboard_play::Focus focus;
    focus.Describe(nameScreen);
    for (const Press& press : c.name) EXPECT_EQ(focus.Press(press.key, press.at), press.action);
    focus.Describe(Question());
    for (const Press& press : c.question) {
      SCOPED_TRACE(press.at);
      EXPECT_EQ(focus.Press(press.key, press.at), press.action);
    }
  }
}
