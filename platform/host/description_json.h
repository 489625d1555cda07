// The screen's description (screen_description.h) as JSON in UTF-8, for
// the web page's HTML copy of it (host/web/mirror.js), with the lines a
// screen reader should be told of the change (spoken::News):
//   {"kind": "question", "heading": "…", "texts": ["…"], "helpResults": [],
//    "controls": [{"kind": "answer", "label": "…", "hit": [x0, y0, x1, y1],
//                  "available": true, "value": "", "shortcuts": "A1"}],
//    "table": {"columns": ["…"], "rows": [["…"]]}, "news": ["…"]}
// Kinds: intro, menu, information, name, question, end, best; controls'
// kinds: button, answer, help, name. A hit rectangle includes both edges.
#pragma once

#include <string>
#include <vector>

#include "platform/screen_description.h"

namespace description_json {

std::string Json(const ScreenDescription& description, const std::vector<std::string>& news);

}  // namespace description_json
