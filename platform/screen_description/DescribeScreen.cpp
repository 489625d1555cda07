// DescribeScreen(description) — gives the host the screen in words
// (screen_description.h). Not a call of the platform: this layer's own.
// Draws nothing and takes no input; a host may ignore it.
#include "platform/host.h"
#include "platform/screen_description.h"

void DescribeScreen(const ScreenDescription* description) {
  if (description != nullptr) host::Current().Describe(*description);
}
