#include "shell/input.h"

ULONG InputClass = 0;
UWORD InputCode = 0;

bool TakeInputMessage(Window* window) {
  auto* message = reinterpret_cast<IntuiMessage*>(GetMsg(window->UserPort));
  if (message == nullptr) return false;
  InputClass = message->Class;
  InputCode = message->Code;
  ReplyMsg(&message->ExecMessage);
  return true;
}
