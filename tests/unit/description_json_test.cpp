// The description as the web page reads it: every part, in UTF-8, with the
// characters JSON must escape escaped.
#include "platform/host/description_json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/program_run.h"

namespace {

// The JSON's parts: each up to a comma or an opening bracket outside its
// strings.
std::vector<std::string> Parts(std::string_view json) {
  std::vector<std::string> parts(1);
  bool inString = false, escaped = false;
  for (const char c : json) {
    parts.back() += c;
    if (inString) {
      inString = escaped || c != '"';
      escaped = !escaped && c == '\\';
    } else if (c == '"') {
      inString = true;
    } else if (c == ',' || c == '{' || c == '[') {
      parts.emplace_back();
    }
  }
  return parts;
}

// A failing comparison names the first part that differs and the part
// before it, in place of two long texts to compare by eye.
testing::AssertionResult SameJson(const char* gotExpression, const char* /*wantExpression*/, std::string_view got,
                                  std::string_view want) {
  const std::vector<std::string> gotParts = Parts(got), wantParts = Parts(want);
  std::size_t at = 0;
  while (at < gotParts.size() && at < wantParts.size() && gotParts[at] == wantParts[at]) ++at;
  if (at == gotParts.size() && at == wantParts.size()) return testing::AssertionSuccess();
  const auto part = [](const std::vector<std::string>& parts, std::size_t i) {
    return i < parts.size() ? "`" + parts[i] + "`" : std::string("the end");
  };
  return testing::AssertionFailure() << gotExpression << " differs at its part " << at + 1 << ", after "
                                     << (at == 0 ? "the start" : part(gotParts, at - 1)) << ":\n  got  "
                                     << part(gotParts, at) << "\n  want " << part(wantParts, at);
}

}  // namespace

TEST(DescriptionJson, EveryPartInUtf8WithJsonsEscapes) {
  const ScreenDescription end{
      .kind = ScreenKind::GameEnd,
      .heading = AmigaPL("Koniec gry \"ż\\"),
      .texts = {AmigaPL("Twoja wygrana: 0 zł")},
      .controls = {{.label = AmigaPL("Wróć do menu"), .hit = {0, 1, 639, 479}, .shortcuts = "\x1b"},
                   {.kind = ControlKind::NameField, .label = AmigaPL("Imię"), .available = false, .value = "A B"}},
  };
  EXPECT_PRED_FORMAT2(
      SameJson, description_json::Json(end, {"Koniec gry", "linia\ndruga"}),
      ("{\"kind\": \"end\", \"heading\": \"Koniec gry \\\"ż\\\\\", \"texts\": [\"Twoja wygrana: 0 zł\"], "
       "\"helpResults\": [], \"controls\": ["
       "{\"kind\": \"button\", \"label\": \"Wróć do menu\", \"hit\": [0, 1, 639, 479], \"available\": true, "
       "\"value\": \"\", \"shortcuts\": \"\\u001b\"}, "
       "{\"kind\": \"name\", \"label\": \"Imię\", \"hit\": [0, 0, 0, 0], \"available\": false, "
       "\"value\": \"A B\", \"shortcuts\": \"\"}], "
       "\"table\": {\"columns\": [], \"rows\": []}, \"news\": [\"Koniec gry\", \"linia\\u000adruga\"]}"));

  const ScreenDescription best{.kind = ScreenKind::BestResults,
                               .table = {.columns = {"Miejsce"}, .rows = {{"1", "ALA"}, {"2", "OLA"}}}};
  EXPECT_EQ(
      Parts(description_json::Json(best, {})),
      Parts("{\"kind\": \"best\", \"heading\": \"\", \"texts\": [], \"helpResults\": [], \"controls\": [], "
            "\"table\": {\"columns\": [\"Miejsce\"], \"rows\": [[\"1\", \"ALA\"], [\"2\", \"OLA\"]]}, \"news\": []}"));
}
