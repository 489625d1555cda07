// Inside the platform: the shapes behind the opaque handles, and the one
// registry of each kind of resource. Game code never includes this.
#pragma once

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/datatypes.h"
#include "platform/dos.h"
#include "platform/intuition.h"
#include "platform/registry.h"

struct MsgPort {
  std::deque<IntuiMessage*> queue;
};

struct FileHandle {
  std::FILE* stream = nullptr;
  bool writing = false;
  FileHandle() = default;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (stream != nullptr) std::fclose(stream);
  }
};

struct Object {
  BitMap bitmap;
};

namespace platform {

struct MemoryBlock {
  std::unique_ptr<UBYTE[]> bytes;
  ULONG size;
};

// The window with everything it owns.
struct OpenWindow {
  Window window;
  RastPort rastPort;
  BitMap frame;
  BitMap presented;  // the frame as the host last took it to present
  MsgPort port;
  Screen screen;
  bool tickPending = false;                            // a tick is out and not yet replied to
  std::deque<std::unique_ptr<IntuiMessage>> messages;  // sent, not yet replied to, oldest first
};

Registry<Library>& Libraries();
Registry<OpenWindow>& Windows();
Registry<TextFont>& Fonts();
Registry<Object>& Pictures();
Registry<MemoryBlock>& MemoryBlocks();
Registry<FileHandle>& Files();

// A name with PROGDIR: or FONTS: turned into paths of this machine (see
// dos/host_path.cpp): every place it may be, in the order they are looked
// in; the place to read it from; the place to write it to.
std::vector<std::filesystem::path> HostPaths(CONST_STRPTR name);
std::filesystem::path HostPath(CONST_STRPTR name);
std::filesystem::path HostWritePath(CONST_STRPTR name);

// A handle for an open descriptor, which it owns from now on (closed when
// no handle can be made): a stream of fopen's `streamMode`, "rb" for a file
// only read.
BPTR HandleFor(int descriptor, const char* streamMode);

}  // namespace platform
