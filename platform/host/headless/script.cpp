#include "platform/host/headless/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace host {
namespace {

constexpr std::pair<ScriptLine::Kind, std::string_view> kCommands[] = {
    {ScriptLine::Kind::Move, "move"}, {ScriptLine::Kind::Click, "click"}, {ScriptLine::Kind::RightClick, "rclick"},
    {ScriptLine::Kind::Key, "key"},   {ScriptLine::Kind::Tick, "tick"},   {ScriptLine::Kind::Close, "close"},
    {ScriptLine::Kind::Snap, "snap"},
};

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const auto start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const auto end = line.find_first_of(" \t\r", start);
    words.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    at = end == std::string_view::npos ? line.size() : end;
  }
  return words;
}

bool Number(std::string_view word, int low, int high, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc{} && end == word.data() + word.size() && out >= low && out <= high;
}

bool SafeSnapName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// One line's commands, or an error text.
std::variant<ScriptLine, std::string> ParseLine(std::vector<std::string_view> words) {
  ScriptLine line;
  if (words.front() == "during-pause") {
    line.duringPause = true;
    words.erase(words.begin());
    if (words.empty()) return std::string("during-pause needs a command after it");
  }
  const std::string_view command = words.front();
  const std::size_t arguments = words.size() - 1;
  const auto known = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const auto& named) { return named.second == command; });
  if (known == std::end(kCommands)) return "unknown command '" + std::string(command) + "'";
  line.kind = known->first;
  switch (line.kind) {
    case ScriptLine::Kind::Move:
    case ScriptLine::Kind::Click:
    case ScriptLine::Kind::RightClick:
      if (arguments != 2 || !Number(words[1], -32768, 32767, line.x) || !Number(words[2], -32768, 32767, line.y)) {
        return std::string(command) + " needs two whole numbers X Y";
      }
      return line;
    case ScriptLine::Kind::Key: {
      if (arguments != 1) return std::string("key needs one character or one decimal code");
      const std::string_view key = words[1];
      const bool digits = key.find_first_not_of("0123456789") == std::string_view::npos;
      if (digits) {
        if (!Number(key, 0, 255, line.code)) return std::string("a key code is 0 to 255");
      } else if (key.size() == 1 && key[0] > ' ' && key[0] < 0x7F) {
        line.code = key[0];
      } else {
        return std::string("key needs one printable character or one decimal code");
      }
      return line;
    }
    case ScriptLine::Kind::Tick:
      line.code = 1;
      if (arguments > 1 || (arguments == 1 && !Number(words[1], 1, 1000000, line.code))) {
        return std::string("tick takes one count from 1 to 1000000");
      }
      return line;
    case ScriptLine::Kind::Close:
      if (arguments != 0) return std::string("close takes nothing");
      return line;
    case ScriptLine::Kind::Snap:
      if (line.duringPause) return std::string("a snap is taken at any wait; during-pause does not apply");
      if (arguments != 1 || !SafeSnapName(words[1])) {
        return std::string("snap needs one name of letters, digits, '_', '-' and '.'");
      }
      line.name = words[1];
      return line;
  }
  return line;
}

}  // namespace

std::string_view CommandName(ScriptLine::Kind kind) {
  for (const auto& [named, name] : kCommands) {
    if (named == kind) return name;
  }
  return {};
}

std::variant<Script, std::string> ParseScript(std::string_view text) {
  Script script;
  int number = 0;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    ++number;
    std::string_view content = raw;
    content = content.substr(0, content.find('#'));
    const auto words = Words(content);
    if (words.empty()) continue;
    auto parsed = ParseLine(words);
    if (auto* error = std::get_if<std::string>(&parsed)) return "line " + std::to_string(number) + ": " + *error;
    auto& line = std::get<ScriptLine>(parsed);
    line.lineNumber = number;
    script.push_back(std::move(line));
  }
  return script;
}

std::variant<Script, std::string> ReadScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return "cannot read the script " + file.string();
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = ParseScript(text.str());
  if (auto* error = std::get_if<std::string>(&parsed)) return file.string() + ": " + *error;
  return parsed;
}

}  // namespace host
