#include "platform/host/spoken_description.h"

#include <algorithm>

#include "platform/amigapl.h"

namespace spoken {
namespace {

std::string Role(const ScreenControl& control) {
  switch (control.kind) {
    case ControlKind::Button: return control.available ? "przycisk" : "przycisk nieczynny";
    case ControlKind::Answer: return control.available ? "odpowiedź" : "odpowiedź usunięta";
    case ControlKind::Help: return control.available ? "pomoc" : "pomoc wykorzystana";
    case ControlKind::NameField: return "pole tekstowe";
  }
  return {};
}

}  // namespace

std::string Control(const ScreenControl& control) {
  std::string said = amigapl::ToUtf8(control.label) + ", " + Role(control);
  if (control.kind == ControlKind::NameField) {
    said += control.value.empty() ? ", puste" : ": " + amigapl::ToUtf8(control.value);
  }
  return said;
}

std::vector<std::string> Screen(const ScreenDescription& description) {
  std::vector<std::string> lines = {amigapl::ToUtf8(description.heading)};
  for (const std::string& text : description.texts) lines.push_back(amigapl::ToUtf8(text));
  for (const std::string& result : description.helpResults) lines.push_back(amigapl::ToUtf8(result));
  for (const ScreenControl& control : description.controls) lines.push_back(Control(control));
  const ScreenTable& table = description.table;
  for (const auto& row : table.rows) {
    std::string line;
    for (std::size_t cell = 0; cell < row.size(); ++cell) {
      if (cell > 0) line += ", ";
      if (cell < table.columns.size()) line += amigapl::ToUtf8(table.columns[cell]) + " ";
      line += amigapl::ToUtf8(row[cell]);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> News(const ScreenDescription* before, const ScreenDescription& now) {
  if (before == nullptr || before->kind != now.kind || before->heading != now.heading) return Screen(now);
  std::vector<std::string> news;
  for (const std::string& result : now.helpResults) {
    if (std::find(before->helpResults.begin(), before->helpResults.end(), result) == before->helpResults.end()) {
      news.push_back(amigapl::ToUtf8(result));
    }
  }
  return news;
}

}  // namespace spoken
