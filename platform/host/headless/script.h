// Scripted input for the headless host, one command a line:
//   move X Y      the pointer moves (a motion message)
//   click X Y     move, then the left button down and up
//   rclick X Y    the same with the right button
//   key C         a typed character: one printable character other than a
//                 space or a digit
//   key N         a typed character by its decimal code (13 Return,
//                 8 Backspace, 2 Ctrl-B, 32 space, 53 the digit 5)
//   tick [N]      N timer ticks, one at a time (default 1)
//   close         the window's close gadget
//   snap NAME     NAME.png of the window, written when the program next waits
// A line may start with `during-pause`: its input arrives while the program
// pauses (Delay) instead of when it next waits for input. `#` starts a comment.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace host {

struct ScriptLine {
  enum class Kind { Move, Click, RightClick, Key, Tick, Close, Snap };
  Kind kind;
  int x = 0;
  int y = 0;
  int code = 0;      // Key: the character code; Tick: how many are left
  std::string name;  // Snap: the file name without .png
  bool duringPause = false;
  int lineNumber = 0;
};

using Script = std::deque<ScriptLine>;

// The command's word in a script: "move", "click", "rclick" …
std::string_view CommandName(ScriptLine::Kind kind);

// The script, or a message naming the first bad line.
std::variant<Script, std::string> ParseScript(std::string_view text);
// The script in a file, or a message naming the file and what is wrong.
std::variant<Script, std::string> ReadScript(const std::filesystem::path& file);

}  // namespace host
