#include "platform/host/description_json.h"

#include <cstdio>

#include "platform/amigapl.h"

namespace description_json {
namespace {

const char* KindName(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::Intro: return "intro";
    case ScreenKind::MainMenu: return "menu";
    case ScreenKind::Information: return "information";
    case ScreenKind::NameEntry: return "name";
    case ScreenKind::Question: return "question";
    case ScreenKind::GameEnd: return "end";
    case ScreenKind::BestResults: return "best";
  }
  return "";
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::Answer: return "answer";
    case ControlKind::Help: return "help";
    case ControlKind::NameField: return "name";
  }
  return "";
}

// A JSON string of UTF-8 text.
std::string Quoted(const std::string& utf8) {
  std::string quoted = "\"";
  for (const char c : utf8) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string Text(const std::string& amigaPL) { return Quoted(amigapl::ToUtf8(amigaPL)); }

template <typename Item, typename Write>
std::string List(const std::vector<Item>& items, Write write) {
  std::string list = "[";
  for (std::size_t i = 0; i < items.size(); ++i) list += (i > 0 ? ", " : "") + write(items[i]);
  return list + "]";
}

std::string Control(const ScreenControl& c) {
  const Rectangle& hit = c.hit;
  return std::string("{\"kind\": \"") + KindName(c.kind) + "\", \"label\": " + Text(c.label) + ", \"hit\": [" +
         std::to_string(hit.MinX) + ", " + std::to_string(hit.MinY) + ", " + std::to_string(hit.MaxX) + ", " +
         std::to_string(hit.MaxY) + "], \"available\": " + (c.available ? "true" : "false") +
         ", \"value\": " + Text(c.value) + ", \"shortcuts\": " + Text(c.shortcuts) + "}";
}

}  // namespace

std::string Json(const ScreenDescription& d, const std::vector<std::string>& news) {
  const auto texts = [](const std::vector<std::string>& amigaPL) { return List(amigaPL, Text); };
  return std::string("{\"kind\": \"") + KindName(d.kind) + "\", \"heading\": " + Text(d.heading) +
         ", \"texts\": " + texts(d.texts) + ", \"helpResults\": " + texts(d.helpResults) +
         ", \"controls\": " + List(d.controls, Control) + ", \"table\": {\"columns\": " + texts(d.table.columns) +
         ", \"rows\": " + List(d.table.rows, texts) + "}, \"news\": " + List(news, Quoted) + "}";
}

}  // namespace description_json
