// The description as the web page reads it: every part, in UTF-8, with the
// characters JSON must escape escaped.
#include "platform/host/description_json.h"

#include <gtest/gtest.h>

#include "tests/support/program_run.h"

TEST(DescriptionJson, EveryPartInUtf8WithJsonsEscapes) {
  const ScreenDescription end{
      .kind = ScreenKind::GameEnd,
      .heading = AmigaPL("Koniec gry \"ż\\"),
      .texts = {AmigaPL("Twoja wygrana: 0 zł")},
      .controls = {{.label = AmigaPL("Wróć do menu"), .hit = {0, 1, 639, 479}, .shortcuts = "\x1b"},
                   {.kind = ControlKind::NameField, .label = AmigaPL("Imię"), .available = false, .value = "A B"}},
  };
  EXPECT_EQ(description_json::Json(end, {"Koniec gry", "linia\ndruga"}),
            "{\"kind\": \"end\", \"heading\": \"Koniec gry \\\"ż\\\\\", \"texts\": [\"Twoja wygrana: 0 zł\"], "
            "\"helpResults\": [], \"controls\": ["
            "{\"kind\": \"button\", \"label\": \"Wróć do menu\", \"hit\": [0, 1, 639, 479], \"available\": true, "
            "\"value\": \"\", \"shortcuts\": \"\\u001b\"}, "
            "{\"kind\": \"name\", \"label\": \"Imię\", \"hit\": [0, 0, 0, 0], \"available\": false, "
            "\"value\": \"A B\", \"shortcuts\": \"\"}], "
            "\"table\": {\"columns\": [], \"rows\": []}, \"news\": [\"Koniec gry\", \"linia\\u000adruga\"]}");

  const ScreenDescription best{.kind = ScreenKind::BestResults,
                               .table = {.columns = {"Miejsce"}, .rows = {{"1", "ALA"}, {"2", "OLA"}}}};
  const std::string json = description_json::Json(best, {});
  EXPECT_NE(json.find("\"kind\": \"best\""), std::string::npos);
  EXPECT_NE(json.find("\"table\": {\"columns\": [\"Miejsce\"], \"rows\": [[\"1\", \"ALA\"], [\"2\", \"OLA\"]]}"),
            std::string::npos);
}
