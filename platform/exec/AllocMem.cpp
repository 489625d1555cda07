// AllocMem(size, attributes) — a block of `size` bytes, zeroed with
// MEMF_CLEAR (always zeroed here), or null when there is no memory or the
// size is 0.
#include <new>

#include "platform/internal.h"

APTR AllocMem(ULONG byteSize, ULONG /*attributes*/) {
  if (byteSize == 0) return nullptr;
  std::unique_ptr<UBYTE[]> bytes(new (std::nothrow) UBYTE[byteSize]());
  if (!bytes) return nullptr;
  UBYTE* block = bytes.get();
  platform::MemoryBlocks().Add(
      std::make_unique<platform::MemoryBlock>(platform::MemoryBlock{std::move(bytes), byteSize}));
  return block;
}
