/*
 * Finds files in the assets folder and reads them as text or JSON.
 */
#include "engine/resources.h"

#include "engine/files.h"

namespace tavrin {

std::filesystem::path AssetPath(std::string_view path) {
    // For /opt/game/bin/game this is /opt/game/assets, whatever the working folder is.
    static const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return assets / path;
}

std::optional<std::string> LoadTextResource(std::string_view path) {
    // The .json file wins when both exist.
    for (const char* extension : {".json", ".txt"})
        if (auto text = ReadFile((AssetPath("resources") / path) += extension))
            return text;
    return std::nullopt;
}

std::optional<nlohmann::ordered_json> LoadJsonResource(std::string_view path) {
    if (const auto text = LoadTextResource(path))
        return std::make_optional(nlohmann::ordered_json::parse(*text));
    return std::nullopt;
}

} // namespace tavrin
