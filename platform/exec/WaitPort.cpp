// WaitPort(port) — blocks until a message is on the port and gives the
// oldest one without taking it off.
#include "platform/host.h"
#include "platform/internal.h"

Message* WaitPort(MsgPort* port) {
  while (port->queue.empty()) host::Current().WaitForInput();
  return &port->queue.front()->ExecMessage;
}
