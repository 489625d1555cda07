// GetMsg(port) — takes the oldest message off the port, or gives null at once
// when there is none. Differs: an empty port first lets the host rest a
// moment (and gather input), so a screen that polls costs almost no CPU.
#include "platform/host.h"
#include "platform/internal.h"

Message* GetMsg(MsgPort* port) {
  if (port->queue.empty()) host::Current().Rest();
  if (port->queue.empty()) return nullptr;
  IntuiMessage* message = port->queue.front();
  port->queue.pop_front();
  return &message->ExecMessage;
}
