// NewDTObjectA(name, tags) — a picture object decoded from the file, or
// null when the file is missing, unreadable or no picture we can decode.
// Only DTA_GroupID is heeded: a group other than GID_PICTURE gives null.
// The picture keeps its true colours, so remapping has nothing to do.
#include "platform/datatypes/picture_decoder.h"
#include "platform/internal.h"
#include "platform/regular_files.h"

namespace {

// Far more than any picture the decoder accepts needs; a larger file is no
// picture of ours and is not read into memory.
constexpr std::uint64_t kLargestPictureFile = std::uint64_t(32) << 20;

}  // namespace

Object* NewDTObjectA(APTR name, const TagItem* attrs) {
  for (const TagItem* tag = attrs; tag != nullptr && tag->ti_Tag != TAG_DONE; ++tag) {
    if (tag->ti_Tag == DTA_GroupID && tag->ti_Data != GID_PICTURE) return nullptr;
  }
  const auto path = platform::HostPath(static_cast<CONST_STRPTR>(name));
  if (path.empty()) return nullptr;
  const auto bytes = platform::ReadWholeFile(path, kLargestPictureFile);
  if (!bytes) return nullptr;
  auto bitmap = picture_decoder::Decode(*bytes);
  if (!bitmap) return nullptr;
  auto object = std::make_unique<Object>();
  object->bitmap = std::move(*bitmap);
  return platform::Pictures().Add(std::move(object));
}
