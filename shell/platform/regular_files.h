// Files of this machine as the platform would see them: only regular files
// open. A folder, a named pipe or a device where a file belongs counts as a
// missing file, and opening one never blocks the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// A descriptor for an existing regular file, or −1. `flags` are open(2)'s
// access flags (O_RDONLY, O_RDWR) and may add O_CREAT.
int OpenRegularFile(const std::filesystem::path& path, int flags);

// A new, empty regular file in place of whatever file or link stood at the
// name: it is removed first, and the new one is created exclusively without
// following a link, so nothing planted at the name is ever written through.
// A descriptor, or −1.
int CreateFreshFile(const std::filesystem::path& path);

// The whole regular file, or nothing when it is missing, not a regular file,
// larger than `ceiling` bytes or unreadable.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uint64_t ceiling);

}  // namespace platform
