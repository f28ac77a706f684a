#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace tavrin::sdk {

/// What a stand-in would have sent: one JSON value a line, in journals/<name>.jsonl of the state folder.
class Journal {
public:
    explicit Journal(std::string_view name);

    const std::filesystem::path& File() const { return m_File; }

    /// Written off the main thread. A full journal is moved aside, replacing the one moved aside before it. On a disk
    /// that is nearly full the entry is left out, so that the game's own files keep their room.
    void Append(const nlohmann::ordered_json& entry) const;

private:
    std::filesystem::path m_File;
};

} // namespace tavrin::sdk
