#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavrin::cindra::data {

/// A set of deals or levels that is kept as one deal file.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    /// The whole file; empty while the set has no content.
    virtual std::string Serialize() const = 0;
    /// Replaces the content. When the bytes hold nothing usable, it warns, keeps the old content and returns false.
    [[nodiscard]] virtual bool Load(std::string_view bytes) = 0;
    /// Replaces the content by that of a file that ships with the game. Raises when that is missing or damaged.
    virtual void LoadBuiltIn(const std::filesystem::path& asset) = 0;
    /// The file's name without its extension.
    virtual const std::string& Name() const = 0;
};

} // namespace tavrin::cindra::data
