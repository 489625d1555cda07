// Name entry on the headless host: the key table, the eleven cells of the
// name field, Backspace painting a cell over, and the name the game gets.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/scenario/menu_screens_fixture.h"

namespace menu_screens {
namespace {

constexpr int kBaseline = 322;
// Generous bounds of a character cell: the font's ascent and descent.
constexpr int kCellTop = kBaseline - 20, kCellBottom = kBaseline + 6;

int CellX(int k) { return 200 + 15 * k; }

std::string Name() { return std::string(reinterpret_cast<const char*>(PlayerName)); }

std::string Keys(std::string_view codes) {
  std::string script;
  for (const unsigned char code : codes) script += "key " + std::to_string(int(code)) + "\n";
  return script;
}

// The name field in the snap: which of the eleven cells hold ink.
std::string InkedCells(const BitMap& frame) {
  std::string cells;
  for (int k = 0; k < 11; ++k) cells += InkIn(frame, CellX(k), kCellTop, CellX(k) + 14, kCellBottom) > 0 ? '#' : '.';
  return cells;
}

struct KeysCase {
  std::string typed;  // character codes, the last one ending the screen
  std::string name;
};

// Every code that appends, in runs short enough not to fill the name, and
// every other code at once: none of them appends or moves the next cell.
KeysCase EveryIgnoredCode() {
  KeysCase c{"", "A"};
  for (int code = 0; code < 256; ++code) {
    const bool appends =
        (code >= 'a' && code <= 'z' && code != 'q' && code != 'v') || (code >= '0' && code <= '9') || code == 2;
    if (!appends && code != 13 && code != 8) c.typed += char(code);
  }
  c.typed += "a\r";
  return c;
}

const KeysCase kKeysCases[] = {
    {"abcdefghij\r", "ABCDEFGHIJ"},
    {"klmnoprstu\r", "KLMNOPRSTU"},
    {"wxyz012345\r", "WXYZ012345"},
    {"6789\2\r", "6789 "},
    {"\r", ""},
    {"\2\2\2\r", "   "},
    {"\2a\2\2\r", " A  "},
    {"ab\b\b\b\bc\r", "C"},  // Backspace on an empty name changes nothing
    EveryIgnoredCode(),
};

TEST_F(MenuScreens, KeysBuildTheNameByTheKeyTable) {
  for (const KeysCase& c : kKeysCases) {
    SCOPED_TRACE(testing::Message() << "name " << '"' << c.name << '"');
    Reset();
    const ProgramRun run = Run(NextScreen::NameEntry, Keys(c.typed.substr(0, c.typed.size() - 1)) + "snap typed\n" +
                                                          Keys(c.typed.substr(c.typed.size() - 1)) + "close\n");
    EXPECT_EQ(Name(), c.name);
    std::string inked;
    for (const char ch : c.name) inked += ch == ' ' ? '.' : '#';
    EXPECT_EQ(InkedCells(SnapOf(run, "typed")), inked + std::string(11 - c.name.size(), '.'));
  }
}

TEST_F(MenuScreens, NameTypedCorrectedAndConfirmed) {
  const ProgramRun run = Run(NextScreen::NameEntry, Keys("abc") + "snap abc\n" + Keys("\b") + "snap ab\n" + Keys("de") +
                                                        "snap abde\n" + Keys("\r") + "close\n");
  EXPECT_EQ(Name(), "ABDE");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(PlayerName) + 4, 10), std::string(10, '\0'));

  const BitMap& abc = SnapOf(run, "abc");
  const BitMap& ab = SnapOf(run, "ab");
  EXPECT_EQ(InkedCells(abc), "###........");
  // The letters keep their own pixels: nothing else in the field changed.
  for (int y = kCellTop; y <= kCellBottom; ++y) {
    for (int x = CellX(0); x < CellX(2); ++x) ASSERT_EQ(PixelAt(ab, x, y), PixelAt(abc, x, y)) << x << "," << y;
  }
  // The third cell is painted over with pen 1, its full width, from above
  // the capitals to below the baseline.
  EXPECT_EQ(InkedCells(ab), "##.........");
  for (int y = kBaseline - 12; y <= kBaseline + 3; ++y) {
    for (int x = CellX(2); x < CellX(3); ++x) ASSERT_EQ(PixelAt(ab, x, y), kBlack) << x << "," << y;
  }
  // Back in JAM1: E lands on the picture without painting a cell of pen 1.
  const BitMap& abde = SnapOf(run, "abde");
  EXPECT_EQ(InkedCells(abde), "####.......");
  const auto count = [](const BitMap& frame, ULONG colour) {
    int n = 0;
    for (int y = kCellTop; y <= kCellBottom; ++y) {
      for (int x = CellX(3); x < CellX(4); ++x) n += PixelAt(frame, x, y) == colour;
    }
    return n;
  };
  EXPECT_EQ(count(abde, kBlack), count(ab, kBlack));
  EXPECT_GT(count(abde, kNameColour), 0);
}

// With eleven characters typed, the next key, whatever it is, starts the
// game and changes neither the name nor the field.
TEST_F(MenuScreens, TwelfthKeyOfAnyKindStartsTheGame) {
  for (const char* twelfth : {"\r", "\b", "a", "Q", "\2", " "}) {
    SCOPED_TRACE(testing::Message() << "code " << int(twelfth[0]));
    Reset();
    const ProgramRun run =
        Run(NextScreen::NameEntry, Keys("k2\2abcdefgh") + "snap full\n" + Keys(twelfth) + "snap after\nclose\n");
    EXPECT_EQ(Name(), "K2 ABCDEFGH");
    EXPECT_EQ(InkedCells(SnapOf(run, "full")), "##.########");
    EXPECT_NE(PixelAt(SnapOf(run, "after"), 5, 5), kNameColour) << "still on name entry";
  }
}

TEST_F(MenuScreens, EveryVisitStartsWithAClearedName) {
  std::copy_n("ABCDEFGHIJK", 12, PlayerName);
  const ProgramRun run = Run(NextScreen::NameEntry, "key b\nkey 13\nclose\n");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(PlayerName), 14), std::string("B") + std::string(13, '\0'));
}

TEST_F(MenuScreens, NameEntryIgnoresPointerAndTicks) {
  const ProgramRun run = Run(NextScreen::NameEntry,
                             "click 300 160\nrclick 10 10\nmove 5 5\ntick 2\nkey a\n"
                             "snap a\nkey 13\nclose\n");
  EXPECT_EQ(Name(), "A");
  EXPECT_EQ(InkedCells(SnapOf(run, "a")), "#..........");
}

}  // namespace
}  // namespace menu_screens
