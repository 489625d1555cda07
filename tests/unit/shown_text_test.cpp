// What a description says a drawn text reads: every byte the font draws
// with ink, none of the control codes of either half of AmigaPL (0x00-0x1F,
// 0x7F-0x9F), and no spaces at either end. A no-break space (0xA0) is a
// character of the name, and stays.
#include <gtest/gtest.h>

#include <string>

#include "shell/description_parts.h"

TEST(ShownText, KeepsWhatTheFontDrawsAndTrimsTheEnds) {
  struct Case {
    const char* what;
    std::string drawn, shown;
  };
  const Case cases[] = {
      {"plain text", "ALA", "ALA"},
      {"the lower control codes go",
       std::string("A\x01\x1F"
                   "B\x00"
                   "C",
                   6),
       "ABC"},
      {"Del and the upper control codes go",
       "A\x7F\x80\x9F"
       "B",
       "AB"},
      {"the first character above them stays: a no-break space",
       "ZO\xA0"
       "FIA",
       "ZO\xA0"
       "FIA"},
      {"a no-break space at an end is no space to trim",
       "\xA0"
       "OLA\xA0",
       "\xA0"
       "OLA\xA0"},
      {"Polish letters stay", "\xA1\xEA\xFF", "\xA1\xEA\xFF"},
      {"spaces at the ends go, inner ones stay", "  OLA 2  ", "OLA 2"},
      {"a space left at an end once a control code is gone", " \x01 A", "A"},
      {"only spaces", "     ", ""},
      {"nothing", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownText(c.drawn), c.shown);
  }
}
