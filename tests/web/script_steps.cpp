// drabina_script_steps SCRIPT: the replay script as the headless host reads
// it, one JSON object a command, so the browser test plays exactly what
// drabina-replay plays. Exit status 2, with the parser's message, for a
// script it refuses.
#include <iostream>

#include "platform/host/headless/script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: drabina_script_steps SCRIPT\n";
    return 2;
  }
  const auto script = host::ReadScript(argv[1]);
  if (const auto* error = std::get_if<std::string>(&script)) {
    std::cerr << "drabina_script_steps: " << *error << "\n";
    return 2;
  }
  std::cout << "[";
  const char* separator = "\n";
  for (const host::ScriptLine& line : std::get<host::Script>(script)) {
    std::cout << separator << R"({"line": )" << line.lineNumber << R"(, "command": ")" << host::CommandName(line.kind)
              << R"(", "duringPause": )" << (line.duringPause ? "true" : "false");
    switch (line.kind) {
      case host::ScriptLine::Kind::Move:
      case host::ScriptLine::Kind::Click:
      case host::ScriptLine::Kind::RightClick: std::cout << R"(, "x": )" << line.x << R"(, "y": )" << line.y; break;
      case host::ScriptLine::Kind::Key: std::cout << R"(, "code": )" << line.code; break;
      case host::ScriptLine::Kind::Tick: std::cout << R"(, "count": )" << line.code; break;
      // A snap's name is letters, digits, '_', '-' and '.': nothing to escape.
      case host::ScriptLine::Kind::Snap: std::cout << R"(, "name": ")" << line.name << '"'; break;
      case host::ScriptLine::Kind::Close: break;
    }
    std::cout << "}";
    separator = ",\n";
  }
  std::cout << "\n]\n";
}
