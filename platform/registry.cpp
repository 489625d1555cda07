#include "platform/internal.h"

namespace platform {

Registry<Library>& Libraries() {
  static Registry<Library> r;
  return r;
}
Registry<OpenWindow>& Windows() {
  static Registry<OpenWindow> r;
  return r;
}
Registry<TextFont>& Fonts() {
  static Registry<TextFont> r;
  return r;
}
Registry<Object>& Pictures() {
  static Registry<Object> r;
  return r;
}
Registry<MemoryBlock>& MemoryBlocks() {
  static Registry<MemoryBlock> r;
  return r;
}
Registry<FileHandle>& Files() {
  static Registry<FileHandle> r;
  return r;
}

LiveCounts Live() {
  return {Libraries().size(), Windows().size(),      Fonts().size(),
          Pictures().size(),  MemoryBlocks().size(), Files().size()};
}

void ReleaseAll() {
  Windows().clear();
  Fonts().clear();
  Pictures().clear();
  MemoryBlocks().clear();
  Libraries().clear();
  Files().clear();
}

}  // namespace platform
