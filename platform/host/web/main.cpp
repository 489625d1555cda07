// The game in a web page. The drawer is the page's drabina/ folder, at
// /drabina as it comes (drawer.js); the player's own folder is /zapis, the
// browser's storage (storage.js).
// The program ends in the host (WebHost::End), never returning here.
#include "platform/host/web/web_host.h"
#include "platform/progdir.h"
#include "shell/program.h"

int main() {
  progdir::Use({.own = "/zapis", .shared = "/drabina"});
  host::WebHost web;
  host::Use(&web);
  return RunDrabina();
}
