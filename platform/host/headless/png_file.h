// Writing and reading a bitmap as a PNG file: the headless host's snapshots
// and the tests' golden pictures.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/graphics.h"

namespace png_file {

bool Write(const std::filesystem::path& path, const BitMap& bitmap);
std::optional<BitMap> Read(const std::filesystem::path& path);

}  // namespace png_file
