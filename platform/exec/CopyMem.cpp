// CopyMem(source, dest, size) — copies size bytes; the areas must not overlap.
#include <cstring>

#include "platform/exec.h"

void CopyMem(const void* source, void* dest, ULONG size) { std::memcpy(dest, source, size); }
