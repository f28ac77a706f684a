/*
 * Reads the ad networks and placements from a JSON resource and keeps them for the life of the
 * program.
 */
#include "platform/advertising/applovin/applovin_advertising_config.h"

#include "engine/resources.h"

namespace tavrin::pelk {
namespace {

// A missing key gives an empty string, or Banner for the format. The defaults cover missing keys
// alone: a value of the wrong type makes the JSON library throw.
AdvertisingPlacement ReadApplovinAdvertisingPlacement(const nlohmann::ordered_json& placement) {
    return {.Id = placement.value("Id", ""),
            .Format = placement.value("Format", AdvertisingFormat::Banner),
            .FallbackPlacementId = placement.value("FallbackPlacementId", ""),
            .AdUnit = placement.value("m_AndroidAdUnit", "")};
}

ApplovinAdvertisingConfig LoadApplovinConfig() {
    ApplovinAdvertisingConfig config;
    if (const auto asset = LoadJsonResource(ApplovinAdvertisingConfig::AssetPath)) {
        config.Networks = asset->value("Networks", std::vector<std::string>());
        // Placements keep the order they have in the asset.
        for (const auto& placement : asset->value("m_Placement", nlohmann::ordered_json::array()))
            config.Placements.push_back(ReadApplovinAdvertisingPlacement(placement));
    }
    return config;
}

} // namespace

const ApplovinAdvertisingConfig& ApplovinAdvertisingConfig::Instance() {
    // A function-local static is initialised once, even when several threads arrive together.
    // Later calls return the same object, so a change to the asset isn't picked up until a
    // restart.
    static const auto config = LoadApplovinConfig();
    return config;
}

} // namespace tavrin::pelk
