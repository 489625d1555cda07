// The help texts name every key that means something where they tell of,
// and no other key: README's "how to play" in both languages, the page's
// own help (index.html) and the manual page, held against the table of
// keys (keys.h) and the controls' keys the screens' descriptions carry.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/host/keys.h"
#include "tests/scenario/game_fixture.h"

using namespace game_scenes;

namespace {

using Keys = std::set<std::string>;

std::string Source(const char* relative) {
  std::ifstream file(std::filesystem::path(DRABINA_SOURCE_DIR) / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The part of a text from the line `from` up to `to`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no " << from;
    return {};
  }
  return text.substr(start, text.find(to, start + from.size()) - start);
}

// The words of a help: HTML's tags and the manual's markup gone, a key
// pressed with another written Ctrl-B, and a range (A–D) as its keys.
std::vector<std::string> Words(std::string text) {
  text = std::regex_replace(text, std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("(^|\n)\\.[A-Z]+ ?"), "$1");
  text = std::regex_replace(text, std::regex("\\\\-"), "-");
  text = std::regex_replace(text, std::regex("\\\\\\(en"), "–");
  text = std::regex_replace(text, std::regex("(Ctrl|Shift)\\+"), "$1-");
  std::string expanded;
  const std::regex range("\\b([A-Z0-9]) ?– ?([A-Z0-9])\\b");
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), range), end; it != end; ++it) {
    expanded.append(last, (*it)[0].first);
    for (char key = (*it)[1].str()[0]; key <= (*it)[2].str()[0]; ++key) expanded += std::string(" ") + key + " ";
    last = (*it)[0].second;
  }
  expanded.append(last, text.cend());
  std::vector<std::string> words;
  std::string word;
  for (const char c : expanded + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || static_cast<unsigned char>(c) >= 0x80) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::exchange(word, {}));
    }
  }
  return words;
}

// How the helps name keys besides the table's English names; the arrows
// stand for all four.
const std::map<std::string, Keys, std::less<>> kSaid = {
    {"Enter", {"Return"}},
    {"spacja", {"Space"}},
    {"spację", {"Space"}},
    {"arrows", {"Up", "Down", "Left", "Right"}},
    {"strzałki", {"Up", "Down", "Left", "Right"}},
    {"Escape", {"Esc"}},
};

// The keys a word names: none for a word that names no key.
Keys Named(const std::string& word) {
  if (const auto said = kSaid.find(word); said != kSaid.end()) return said->second;
  for (const keys::Key& row : keys::Table()) {
    if (row.name == word) return {word};
  }
  static const std::regex kAnyKey("F[0-9]{1,2}|(Ctrl|Alt|Shift|Meta)-.+|Esc|Delete|Del|Insert|Home|PageUp|PageDown");
  if (std::regex_match(word, kAnyKey) || word.size() == 1) return {word};
  return {};
}

// The controls' own keys, as every screen with controls describes them:
// a question, the end of a game, the best results.
Keys ControlKeys() {
  TestDrawer drawer;
  FillDrawer(drawer);
  std::vector<ScreenDescription> described = PlayGame(drawer, WrongClick(0) + "close\n").descriptions;
  const ProgramRun best = RunFromScreen(drawer, NextScreen::BestResults, "close\n");
  described.insert(described.end(), best.descriptions.begin(), best.descriptions.end());
  Keys found;
  std::set<ScreenKind> screens;
  for (const ScreenDescription& description : described) {
    for (const ScreenControl& control : description.controls) {
      for (const char key : control.shortcuts) found.insert(key == '\x1b' ? "Esc" : std::string(1, key));
      if (!control.shortcuts.empty()) screens.insert(description.kind);
    }
  }
  EXPECT_EQ(screens, (std::set<ScreenKind>{ScreenKind::Question, ScreenKind::GameEnd, ScreenKind::BestResults}))
      << "the run did not reach every screen whose controls have keys";
  return found;
}

std::string Listed(const Keys& keys) {
  std::string listed;
  for (const std::string& key : keys) listed += (listed.empty() ? "" : ", ") + key;
  return listed;
}

}  // namespace

TEST(KeyHelp, EachHelpNamesEveryKeyThatMeansSomethingWhereItTellsOfAndNoOther) {
  const Keys controlKeys = ControlKeys();
  ASSERT_FALSE(controlKeys.empty());
  const std::string readme = Source("README.md");
  struct Help {
    const char* what;
    std::string text;
    unsigned where;  // keys.h's places the help tells of
  };
  const Help helps[] = {
      {"README.md, Jak grać", Between(readme, "## Jak grać", "\n## "),
       keys::kDesktop | keys::kKeyboardPlay | keys::kPage},
      {"README.md, How to play", Between(readme, "## How to play", "\n## "),
       keys::kDesktop | keys::kKeyboardPlay | keys::kPage},
      {"the page's help (index.html)", Between(Source("platform/host/web/index.html"), "<header>", "</header>"),
       keys::kPage},
      {"the manual page (drabina.6)", Between(Source("packaging/man/drabina.6.in"), ".SH KEYS", ".SH FILES"),
       keys::kDesktop | keys::kKeyboardPlay},
  };
  for (const Help& help : helps) {
    SCOPED_TRACE(help.what);
    Keys meaning = controlKeys;
    for (const keys::Key& row : keys::Table()) {
      if ((row.where & help.where) != 0) meaning.insert(std::string(row.name));
    }
    Keys named, namedKeysOnly;
    for (const std::string& word : Words(help.text)) {
      for (const std::string& key : Named(word)) {
        named.insert(key);
        // A single letter or digit may be a word; only the rest are surely keys.
        if (key.size() > 1) namedKeysOnly.insert(key);
      }
    }
    Keys unnamed, meaningless;
    std::ranges::set_difference(meaning, named, std::inserter(unnamed, unnamed.end()));
    std::ranges::set_difference(namedKeysOnly, meaning, std::inserter(meaningless, meaningless.end()));
    EXPECT_TRUE(unnamed.empty()) << "keys that mean something there, not named: " << Listed(unnamed);
    EXPECT_TRUE(meaningless.empty()) << "keys named that mean nothing there: " << Listed(meaningless);
  }
}

// A control's key is free of the table's: in keyboard play and on the page
// it would mean two things at once.
TEST(KeyHelp, NoControlsKeyIsATableKey) {
  for (const std::string& key : ControlKeys()) {
    const UWORD code = key == "Esc" ? 27 : UWORD(key[0]);
    for (const UWORD typed : {code, UWORD(std::tolower(code))}) {
      EXPECT_FALSE(keys::InKeyboardPlay({IDCMP_VANILLAKEY, typed, 0}).has_value()) << key;
      EXPECT_FALSE(keys::ForThePage({IDCMP_VANILLAKEY, typed, 0})) << key;
    }
  }
}
