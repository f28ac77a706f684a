#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace tavrin {

/// Where a file of the assets folder lies, for a path such as "art/logo.svg". Never pass it outside text.
std::filesystem::path AssetPath(std::string_view path);

/// The text of assets/resources/<path>.json or .txt; none when there is neither.
std::optional<std::string> LoadTextResource(std::string_view path);

/// The same, parsed. Raises when it is not JSON.
std::optional<nlohmann::ordered_json> LoadJsonResource(std::string_view path);

} // namespace tavrin
