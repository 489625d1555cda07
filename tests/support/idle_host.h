// A host that does nothing: a display that always opens, waits that
// return at once, an output and a clock no one reads. A test derives from
// it and overrides only the hooks it listens to.
#pragma once

#include <string_view>

#include "platform/host.h"

class IdleHost : public host::Host {
 public:
  bool OpenDisplay() override { return true; }
  void CloseDisplay() override {}
  void WaitForInput() override {}
  void Rest() override {}
  void Pause(LONG) override {}
  void WriteOutput(std::string_view) override {}
  struct DateStamp Now() override {
    return {};
  }
};
