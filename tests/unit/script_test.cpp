#include "platform/host/headless/script.h"

#include <gtest/gtest.h>

using host::ParseScript;
using host::Script;
using host::ScriptLine;

TEST(Script, ReadsEveryCommand) {
  const auto parsed = ParseScript(
      "# a comment line\n"
      "move 10 -20\n"
      "click 300 160   # trailing comment\n"
      "rclick 1 2\n"
      "key a\n"
      "key 13\n"
      "key 8\n"
      "tick\n"
      "tick 7\n"
      "during-pause click 5 6\n"
      "snap menu-1\n"
      "\n"
      "close\n");
  ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<std::string>(parsed);
  const Script& script = std::get<Script>(parsed);
  ASSERT_EQ(script.size(), 11u);
  using K = ScriptLine::Kind;
  EXPECT_EQ(script[0].kind, K::Move);
  EXPECT_EQ(script[0].y, -20);
  EXPECT_EQ(script[1].kind, K::Click);
  EXPECT_EQ(script[1].x, 300);
  EXPECT_EQ(script[1].lineNumber, 3);
  EXPECT_EQ(script[2].kind, K::RightClick);
  EXPECT_EQ(script[3].code, 'a');
  EXPECT_EQ(script[4].code, 13);
  EXPECT_EQ(script[5].code, 8);  // digits are a code, not the digit
  EXPECT_EQ(script[6].code, 1);
  EXPECT_EQ(script[7].code, 7);
  EXPECT_TRUE(script[8].duringPause);
  EXPECT_EQ(script[9].name, "menu-1");
  EXPECT_EQ(script[10].kind, K::Close);
}

TEST(Script, NamesTheFirstBadLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump 1 2", "line 1: unknown command 'jump'"},
      {"move 1", "line 1: move needs two whole numbers X Y"},
      {"tick\nclick 1 two", "line 2: click needs two whole numbers X Y"},
      {"key ab", "line 1: key needs one printable character or one decimal code"},
      {"key 256", "line 1: a key code is 0 to 255"},
      {"key", "line 1: key needs one character or one decimal code"},
      {"tick 0", "line 1: tick takes one count from 1 to 1000000"},
      {"snap ../escape", "line 1: snap needs one name of letters, digits, '_', '-' and '.'"},
      {"snap a/b", "line 1: snap needs one name of letters, digits, '_', '-' and '.'"},
      {"close now", "line 1: close takes nothing"},
      {"during-pause", "line 1: during-pause needs a command after it"},
      {"move 1 99999", "line 1: move needs two whole numbers X Y"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    const auto parsed = ParseScript(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), message);
  }
}
