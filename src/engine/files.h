#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrin {

struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// None when the file does not exist. Raises `FileError` when it exists and cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Room that this user may still fill on the disk that holds `path`, or would hold it if it were made: that of its
/// nearest folder that exists, a relative path taken from the working folder. None when nothing can be measured.
std::optional<std::uintmax_t> FreeRoomAt(const std::filesystem::path& path);

/// Makes the folder and those above it that are missing, each lasting through a power cut once this returns. Raises
/// `FileError`.
void MakeFolders(const std::filesystem::path& folder);

/// Makes what the folder lists last through a power cut: new, renamed and removed names. Raises `FileError`.
void SyncFolder(const std::filesystem::path& folder);

/// Writes, syncs, renames and syncs the folder, so that the file is always whole and, once this returns, survives a
/// power cut; only its owner may read it. Makes missing folders. Raises `FileError`, leaving the old file. It blocks:
/// the game writes through `FileWriter`.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// A file's new content, named within the folder that it is written to.
struct NamedContent {
    std::string Name;
    std::string Content;

    bool operator==(const NamedContent&) const = default;
};

/// Replaces files of one folder together: after a kill or a power cut at any moment, either all of them have their new
/// content or, if `intent` was not yet written, all keep their old one. The contents go whole and synced into
/// `intent` first, which `FinishReplacing` completes at the next start. It blocks.
/// Raises `FileError` when the intent cannot be written, leaving every file as it was. Once it is written, the names
/// of the files that could not be replaced are returned, and the intent stays for the next start to finish.
std::vector<std::string> ReplaceFilesTogether(const std::filesystem::path& intent,
                                              const std::vector<NamedContent>& files);

/// What `FinishReplacing` found.
struct Unfinished {
    std::vector<NamedContent> Files;   ///< what the files hold now, or are to hold once they can be written
    std::vector<std::string> Failures; ///< files that could not be written yet; the intent stays
    bool Damaged = false;              ///< the intent was not whole, so it was dropped and no file was touched
};

/// The files that an intent's text holds; none when it is not whole.
std::optional<std::vector<NamedContent>> ParseIntent(std::string_view text);

/// Completes what `ReplaceFilesTogether` left in `intent`, in the folder that holds it. Nothing when there is none.
/// Raises `FileError` when the intent exists and cannot be read.
Unfinished FinishReplacing(const std::filesystem::path& intent);

} // namespace tavrin
