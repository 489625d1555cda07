#include "shell/places.h"

#include <algorithm>

#include "shell/program_resources.h"

Rectangle InsideWindow(const Rectangle& r) {
  return {std::max<WORD>(r.MinX, 0), std::max<WORD>(r.MinY, 0), std::min<WORD>(r.MaxX, MainWindow->Width - 1),
          std::min<WORD>(r.MaxY, MainWindow->Height - 1)};
}
