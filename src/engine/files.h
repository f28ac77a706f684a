#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavrin {

struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// None when the file does not exist. Raises `FileError` when it exists and cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Room that this user may still fill on the disk that holds `path`, or would hold it if it were made: that of its
/// nearest folder that exists, a relative path taken from the working folder. None when nothing can be measured.
std::optional<std::uintmax_t> FreeRoomAt(const std::filesystem::path& path);

/// Writes, syncs and renames, so that the file is always whole; only its owner may read it. Makes missing folders.
/// Raises `FileError`, leaving the old file. It blocks: the game writes through `FileWriter`.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace tavrin
