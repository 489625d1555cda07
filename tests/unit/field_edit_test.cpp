// A text field's edits as keys: what a phone's keyboard does to the page's
// field (typing, deleting, composing, correcting, swiping a word) reaches
// the game as the keys a desktop keyboard would press for it.
#include "platform/host/field_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/key_names.h"

namespace {

using window_input::KeyMessage;

constexpr KeyMessage kBackspace{IDCMP_VANILLAKEY, 8, 0};

KeyMessage Typed(UWORD code) { return {IDCMP_VANILLAKEY, code, 0}; }

}  // namespace

TEST(FieldEdit, AnEditIsBackspacesToWhereTheTextsPartThenTheNewText) {
  struct Case {
    const char* what;
    std::string before, after;
    std::string name;  // the game's, as the keys typed it
    std::vector<KeyMessage> keys;
  };
  const Case cases[] = {
      {"a letter typed", "ala", "alaz", "ala", {Typed('z')}},
      {"the first letter", "", "a", "", {Typed('a')}},
      {"the last letter deleted", "ala", "al", "ala", {kBackspace}},
      {"everything deleted", "ala", "", "ala", {kBackspace, kBackspace, kBackspace}},
      {"nothing changed", "ala", "ala", "ala", {}},
      {"a composition growing", "kot", "kota", "kot", {Typed('a')}},
      {"a letter before an ignored q deleted", "kasq", "kaq", "kas", {kBackspace, Typed('q')}},
      {"a word corrected: back to where it differs",
       "teh",
       "the",
       "teh",
       {kBackspace, kBackspace, Typed('h'), Typed('e')}},
      {"a swiped word", "ala ", "ala kot", "ala", {Typed('k'), Typed('o'), Typed('t')}},
      {"Polish letters, one key each", "", "żółw", "", {Typed(0xFB), Typed(0xF3), Typed(0xEE), Typed('w')}},
      {"a Polish letter corrected",
       "zolw",
       "żółw",
       "zolw",
       {kBackspace, kBackspace, kBackspace, kBackspace, Typed(0xFB), Typed(0xF3), Typed(0xEE), Typed('w')}},
      {"an edit inside the text: what follows it is typed again",
       "ala",
       "aXla",
       "ala",
       {kBackspace, kBackspace, Typed('X'), Typed('l'), Typed('a')}},
      {"a character AmigaPL lacks types nothing", "ab", "ab😀", "ab", {}},
      {"Cyrillic types nothing", "", "кот", "", {}},
      {"a character AmigaPL lacks among others", "", "a€b", "", {Typed('a'), Typed('b')}},
      {"two letters sharing a first byte", "ą", "ć", "", {Typed(0xEA)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(field_edit::Keys(c.before, c.after, c.name), c.keys);
  }
}

TEST(FieldEdit, ADeletionTakesBackOnlyWhatTheGameTook) {
  struct Case {
    const char* what;
    std::string before, after;
    std::string name;
    int backspaces;
  };
  const Case cases[] = {
      {"a q the game ignored, deleted", "kasq", "kas", "kas", 0},
      {"a v and a Polish letter", "kavą", "ka", "ka", 0},
      {"the whole composition", "kasq", "", "kas", 3},
      {"a capital the game ignored, among letters it took", "aBc", "a", "ac", 1},
      {"an emoji deleted", "ab😀", "ab", "ab", 0},
      {"a deleted Polish letter", "aż", "a", "a", 0},
      {"a space typed into the field, which the game ignores", "ala ", "ala", "ala", 0},
      {"a space the game holds (Ctrl-B)", "a b", "a", "a b", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(field_edit::Keys(c.before, c.after, c.name), std::vector<KeyMessage>(c.backspaces, kBackspace));
  }
}

TEST(FieldEdit, AnEditGivesOnlyTheKeysThatCanStillMatter) {
  // The name takes eleven characters; the key after them starts the game,
  // and any later key is for a screen that takes no key.
  const std::string huge(320000, 'a');
  struct Case {
    const char* what;
    std::string before, after, name;
    std::size_t keys;
  };
  const Case cases[] = {
      {"a long text at once on an empty name", "", huge, "", 12},
      {"on a name of five", "abcde", "abcde" + huge, "abcde", 7},
      {"on a full name", "abcdefghijk", "abcdefghijk" + huge, "abcdefghijk", 1},
      {"a deletion from a full name starts the game", "abcdefghijk", "abcdefghij", "abcdefghijk", 1},
      {"a text replacing a full one: one Backspace starts the game", "abcdefghijk", huge, "abcdefghijk", 1},
      {"a text replacing a short one: two Backspaces, ten letters and the twelfth key", "abc", huge, "abc", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(field_edit::Keys(c.before, c.after, c.name).size(), c.keys);
  }
}

TEST(FieldEdit, AMalformedByteIsACharacterOfItsOwn) {
  // The page sends UTF-8, but a stray byte must neither swallow the text
  // around it nor count as more than one character.
  EXPECT_EQ(field_edit::Keys("a\xC4", "a", "a"), std::vector<KeyMessage>{});
  EXPECT_EQ(field_edit::Keys("a\xC4", "a\xC4\x85", "a"), std::vector<KeyMessage>{Typed(0xE2)});
  EXPECT_EQ(field_edit::Keys("ab", "a\xC4z", "ab"), (std::vector<KeyMessage>{kBackspace, Typed('z')}));
}
