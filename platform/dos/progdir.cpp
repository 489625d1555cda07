#include "platform/progdir.h"

#include <utility>

namespace progdir {
namespace {
Folders current;
}

void Use(Folders folders) { current = std::move(folders); }

const Folders& Current() { return current; }

}  // namespace progdir
