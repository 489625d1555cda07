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
// access flags (O_RDONLY, O_RDWR) and may add O_CREAT (a missing file is
// made, never through a link) and O_NOFOLLOW. What stands at the name is
// looked at first, so nothing but a regular file is ever opened.
int OpenRegularFile(const std::filesystem::path& path, int flags);

// A regular file opened for reading and writing where it stands, or made
// when missing; −1 when a link stands at the name, and for a file with more
// than one name, since writing it would change the file under its other
// names too.
int OpenFileInPlace(const std::filesystem::path& path);

// A new, empty regular file in place of whatever file or link stood at the
// name: it is removed first, and the new one is created exclusively without
// following a link, so nothing planted at the name is ever written through.
// A descriptor, or −1.
int CreateFreshFile(const std::filesystem::path& path);

// False when `path` is a regular file that the caller may not write: it is
// not to be replaced. Otherwise true, once `replacement` has taken the mode
// of the regular file at `path`, so the file in its place keeps its
// protection.
bool ReadyToReplace(const std::filesystem::path& replacement, const std::filesystem::path& path);

// The whole regular file, or nothing when it is missing, not a regular file,
// larger than `ceiling` bytes or unreadable.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uint64_t ceiling);

}  // namespace platform
