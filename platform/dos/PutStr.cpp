// PutStr(text) — writes a zero-terminated text to the output stream,
// unchanged; gives 0. The host shows the AmigaPL bytes as UTF-8.
#include <cstring>

#include "platform/host.h"

LONG PutStr(CONST_STRPTR text) {
  host::Current().WriteOutput({text, std::strlen(text)});
  return 0;
}
