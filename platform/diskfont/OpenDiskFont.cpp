// OpenDiskFont(textAttr) — the font named ta_Name (a `.font` contents file
// under FONTS:) at exactly ta_YSize pixels, or null. Unlike the platform it
// never scales another size to fit and ignores ta_Style/ta_Flags. Names
// resolve case-insensitively, as AmigaDOS names do; a name that is absolute
// or climbs out of FONTS: with ".." is refused.
#include <string_view>

#include "platform/diskfont.h"
#include "platform/diskfont/disk_font_file.h"
#include "platform/internal.h"
#include "platform/regular_files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileSize = std::uintmax_t(1) << 24;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// `relative` below `folder`, each part matched without regard to case; an
// exact match wins over others that differ only in case.
std::optional<fs::path> Resolve(const fs::path& folder, std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.find(':') != std::string_view::npos) return std::nullopt;
  fs::path path = folder;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = relative.find('/', start);
    const std::string_view part = relative.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    std::error_code error;
    if (fs::exists(path / part, error)) {
      path /= part;
    } else {
      std::optional<fs::path> match;
      for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (SameName(it->path().filename().native(), part)) {
          match = it->path();
          break;
        }
      }
      if (!match) return std::nullopt;
      path = *match;
    }
    if (slash == std::string_view::npos) return path;
    start = slash + 1;
  }
}

}  // namespace

TextFont* OpenDiskFont(TextAttr* textAttr) {
  if (textAttr == nullptr || textAttr->ta_Name == nullptr) return nullptr;
  // The first FONTS: folder that has the contents file holds its sizes too.
  std::optional<fs::path> contentsPath;
  for (const fs::path& folder : platform::HostPaths("FONTS:")) {
    if ((contentsPath = Resolve(folder, textAttr->ta_Name))) break;
  }
  if (!contentsPath) return nullptr;
  const auto contentsBytes = platform::ReadWholeFile(*contentsPath, kMaxFileSize);
  if (!contentsBytes) return nullptr;
  const auto entries = diskfont::ParseContents(*contentsBytes);
  if (!entries) return nullptr;

  for (const diskfont::ContentsEntry& entry : *entries) {
    if (entry.ySize != textAttr->ta_YSize) continue;
    // Entry names are relative to the folder that holds the .font file.
    const auto sizePath = Resolve(contentsPath->parent_path(), entry.fileName);
    if (!sizePath) return nullptr;
    const auto sizeBytes = platform::ReadWholeFile(*sizePath, kMaxFileSize);
    if (!sizeBytes) return nullptr;
    auto font = diskfont::ParseSizeFile(*sizeBytes);
    if (!font || font->tf_YSize != textAttr->ta_YSize) return nullptr;
    font->tf_Flags |= FPF_DISKFONT;
    return platform::Fonts().Add(std::make_unique<TextFont>(std::move(*font)));
  }
  return nullptr;
}
