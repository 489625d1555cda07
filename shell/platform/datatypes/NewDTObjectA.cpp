// NewDTObjectA(name, tags) — a picture object decoded from the file, or
// null when the file is missing, unreadable or no picture we can decode.
// Only DTA_GroupID is heeded: a group other than GID_PICTURE gives null.
// The picture keeps its true colours, so remapping has nothing to do.
#include <algorithm>
#include <fstream>
#include <vector>

#include "shell/platform/datatypes/picture_decoder.h"
#include "shell/platform/internal.h"

Object* NewDTObjectA(APTR name, const TagItem* attrs) {
  for (const TagItem* tag = attrs; tag != nullptr && tag->ti_Tag != TAG_DONE; ++tag) {
    if (tag->ti_Tag == DTA_GroupID && tag->ti_Data != GID_PICTURE) return nullptr;
  }
  const auto path = platform::HostPath(static_cast<CONST_STRPTR>(name));
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (path.empty() || !file) return nullptr;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) return nullptr;
  auto bitmap = picture_decoder::Decode(bytes);
  if (!bitmap) return nullptr;
  auto object = std::make_unique<Object>();
  object->bitmap = std::move(*bitmap);
  return platform::Pictures().Add(std::move(object));
}
