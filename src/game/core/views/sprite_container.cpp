/*
 * Reads a JSON table of icons once, turning its asset paths into file URLs, and then answers
 * lookups by code from memory.
 */
#include "game/core/views/sprite_container.h"

#include "engine/resources.h"
#include "engine/text.h"

namespace tavrin::cindra {

SpriteContainer SpriteContainer::Load(std::string_view resource) {
    const auto json = LoadJsonResource(resource);
    if (!json)
        throw std::runtime_error("There is no icon table " + std::string(resource));

    const auto locate = [](const nlohmann::ordered_json& path) {
        return ToFileUrl(AssetPath(path.get<std::string>()));
    };
    SpriteContainer container;
    // Both keys are required: at() throws if one is absent, so a broken table fails here and not
    // at a lookup.
    container.DefaultIcon = locate(json->at("DefaultIcon"));
    for (const auto& entry : json->at("LeaderboardLeagueData"))
        container.LeaderboardLeagueData.push_back({entry.at("Code").get<std::string>(), locate(entry.at("Icon"))});
    return container;
}

QUrl SpriteContainer::GetSpriteById(std::string_view code) const {
    // The member of the same name hides the type, hence the namespace. If a code is listed twice,
    // its first entry wins.
    const auto found = std::ranges::find(LeaderboardLeagueData, code, &cindra::LeaderboardLeagueData::Code);
    return code.empty() || found == LeaderboardLeagueData.end() ? DefaultIcon : found->Icon;
}

} // namespace tavrin::cindra
