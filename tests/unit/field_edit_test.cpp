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
    std::vector<KeyMessage> keys;
  };
  const Case cases[] = {
      {"a letter typed", "ala", "alaz", {Typed('z')}},
      {"the first letter", "", "a", {Typed('a')}},
      {"the last letter deleted", "ala", "al", {kBackspace}},
      {"everything deleted", "ala", "", {kBackspace, kBackspace, kBackspace}},
      {"nothing changed", "ala", "ala", {}},
      {"a composition growing", "kot", "kota", {Typed('a')}},
      {"a word corrected: back to where it differs", "teh", "the", {kBackspace, kBackspace, Typed('h'), Typed('e')}},
      {"a swiped word", "ala ", "ala kot", {Typed('k'), Typed('o'), Typed('t')}},
      {"Polish letters, one key each", "", "żółw", {Typed(0xFB), Typed(0xF3), Typed(0xEE), Typed('w')}},
      {"a Polish letter corrected",
       "zolw",
       "żółw",
       {kBackspace, kBackspace, kBackspace, kBackspace, Typed(0xFB), Typed(0xF3), Typed(0xEE), Typed('w')}},
      {"a deleted Polish letter is one Backspace", "aż", "a", {kBackspace}},
      {"an edit inside the text: what follows it is typed again",
       "ala",
       "aXla",
       {kBackspace, kBackspace, Typed('X'), Typed('l'), Typed('a')}},
      {"a character AmigaPL lacks types nothing", "ab", "ab😀", {}},
      {"Cyrillic types nothing", "", "кот", {}},
      {"an emoji deleted is one Backspace", "ab😀", "ab", {kBackspace}},
      {"a character AmigaPL lacks among others", "", "a€b", {Typed('a'), Typed('b')}},
      {"two letters sharing a first byte", "ą", "ć", {kBackspace, Typed(0xEA)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(field_edit::Keys(c.before, c.after), c.keys);
  }
}

TEST(FieldEdit, AMalformedByteIsACharacterOfItsOwn) {
  // The page sends UTF-8, but a stray byte must neither swallow the text
  // around it nor count as more than one character.
  EXPECT_EQ(field_edit::Keys("a\xC4", "a"), std::vector<KeyMessage>{kBackspace});
  EXPECT_EQ(field_edit::Keys("a\xC4", "a\xC4\x85"), (std::vector<KeyMessage>{kBackspace, Typed(0xE2)}));
}
