// The game in a web page.
#include "shell/platform/host/web_host.h"
#include "shell/program.h"

int main() {
  host::WebHost web;
  host::Use(&web);
  const int returnCode = RunDrabina();
  web.Finish();
  return returnCode;
}
