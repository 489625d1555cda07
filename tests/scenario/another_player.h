// Commands run as a player who is not root, since root may write any file:
// the prefix of the command line that makes them so.
#pragma once

#include <unistd.h>

#include <optional>
#include <string>

#include "tests/support/program_run.h"

// Empty when the test is not root already; nothing when root has no way to
// give itself up (setpriv, of util-linux).
inline std::optional<std::string> AsAnotherPlayer() {
  if (geteuid() != 0) return "";
  if (RunTool("command -v setpriv >/dev/null 2>&1").status != 0) return std::nullopt;
  return "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
}
