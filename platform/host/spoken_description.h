// The screen's description (screen_description.h) as a screen reader would
// say it, in UTF-8: for a console line, a speech synthesiser, or the page's
// live region.
#pragma once

#include <string>
#include <vector>

#include "platform/screen_description.h"

namespace spoken {

// A control: its label, what it is, and its state when it takes no click.
std::string Control(const ScreenControl& control);
// All of a screen in reading order: the heading, the texts, what the helps
// show, the controls, the table a row a line.
std::vector<std::string> Screen(const ScreenDescription& description);
// What is worth saying when `now` follows `before` (null at the start): all
// of a new screen or question; on the same one, what the helps show anew.
std::vector<std::string> News(const ScreenDescription* before, const ScreenDescription& now);

}  // namespace spoken
