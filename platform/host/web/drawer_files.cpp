#include "platform/host/web/drawer_files.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_JS(int, drabina_file_due, (const char* name), { return Module.drabina.fileDue(UTF8ToString(name)) ? 1 : 0; });
// Sleeps until the file has come or will not come.
EM_JS(void, drabina_await_file, (const char* name), {
  Asyncify.handleSleep(function(wakeUp) { Module.drabina.awaitFile(UTF8ToString(name), wakeUp); });
});
// clang-format on

namespace host {

void AwaitDrawerFile(std::string_view relative) {
  const std::string name(relative);
  // Asked first, so that a file at hand costs no unwinding of the program's stack.
  if (drabina_file_due(name.c_str()) != 0) drabina_await_file(name.c_str());
}

}  // namespace host
