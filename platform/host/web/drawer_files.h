// The drawer's files as the page fetches them (drawer.js): the first
// picture's before the program starts, the rest during the intro.
#pragma once

#include <string_view>

namespace host {

// Returns once the drawer's file `relative` (its name under PROGDIR:) has
// come or will not come, the page running meanwhile; at once for a file
// that is here and for any name the drawer does not hold.
void AwaitDrawerFile(std::string_view relative);

}  // namespace host
