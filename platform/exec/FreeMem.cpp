// FreeMem(block, size) — frees a block from AllocMem. Differs: the size is
// not needed here; a block this platform did not hand out is ignored.
#include "platform/internal.h"

void FreeMem(APTR memoryBlock, ULONG /*byteSize*/) {
  auto& blocks = platform::MemoryBlocks();
  blocks.TakeIf([&](const platform::MemoryBlock& b) { return b.bytes.get() == memoryBlock; });
}
