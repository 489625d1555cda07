// drabina-replay [--progdir DIR] [--clock UNIXSECONDS] [--snap-dir DIR] [--keyboard] SCRIPT
//
// Runs the whole program on the headless host with the input of SCRIPT
// (see script.h). PROGDIR: is DIR, or else found as the game finds it
// (platform/host/find_progdir.h). With --keyboard the script's keys
// play as the game's own --keyboard takes them (keyboard_play.h). The
// output goes to stdout as UTF-8. Exit status: the program's return code
// when it ended; 3 when the script ran out while the program still waited
// for input; 2 for a bad argument or script line.
#include <charconv>
#include <iostream>
#include <string_view>

#include "platform/host/clock.h"
#include "platform/host/find_progdir.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/replay_run.h"
#include "platform/progdir.h"
#include "shell/program.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kScriptRanOut = 3;

int Usage(std::string_view problem) {
  std::cerr << "drabina-replay: " << problem << "\n"
            << "usage: drabina-replay [--progdir DIR] [--clock UNIXSECONDS] [--snap-dir DIR] [--keyboard] SCRIPT\n";
  return kBadUsage;
}

}  // namespace

int main(int argc, char** argv) {
  host::HeadlessHost::Options options;
  progdir::Folders folders = host::FindProgdir(host::ProgramFolder());
  options.echoOutput = true;
  std::filesystem::path scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--progdir" && hasValue) {
      folders = {.own = argv[++i]};
    } else if (arg == "--keyboard") {
      options.keyboardPlay = true;
    } else if (arg == "--snap-dir" && hasValue) {
      options.snapDir = argv[++i];
    } else if (arg == "--clock" && hasValue) {
      const std::string_view value = argv[++i];
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.clockSeconds);
      if (error != std::errc{} || end != value.data() + value.size() || options.clockSeconds < host::kDateStampEpoch ||
          options.clockSeconds > 4102444800) {
        return Usage("--clock takes whole seconds since 1970, from 1978 to 2100");
      }
    } else if (!arg.starts_with("--") && scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return Usage("unexpected argument '" + std::string(arg) + "'");
    }
  }
  if (scriptPath.empty()) return Usage("no script given");
  if (folders.shared.empty() && !std::filesystem::is_directory(folders.own)) {
    return Usage("no drawer at " + folders.own.string());
  }
  if (!options.snapDir.empty() && !std::filesystem::is_directory(options.snapDir)) {
    return Usage("no snap folder at " + options.snapDir.string());
  }

  auto script = host::ReadScript(scriptPath);
  if (const auto* error = std::get_if<std::string>(&script)) return Usage(*error);

  progdir::Use(folders);
  host::HeadlessHost headless(options, std::move(std::get<host::Script>(script)));
  const host::ReplayEnd end = host::RunReplay(headless, RunDrabina);
  if (end.scriptRanOut) {
    std::cerr << "drabina-replay: the script ran out while the program waited for input\n";
    return kScriptRanOut;
  }
  return end.returnCode;
}
