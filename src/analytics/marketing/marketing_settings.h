#pragma once

#include "analytics/marketing/marketing_types.h"

namespace tavrin::pelk {

struct MarketingEventConfig {
    std::string Id; ///< The game's name for the event.
    std::string Token;
    std::string DevToken;
};

struct MarketingPlatformConfig {
    MarketingPlatform Platform = MarketingPlatform::None;
    std::string AppToken;
    std::string DevAppToken;
    bool ReadOaid = false;
    std::vector<MarketingEventConfig> Events;
};

/// The attribution service's tokens for each platform.
struct MarketingSettings {
    static constexpr char AssetPath[] = "Marketing";
    static constexpr char AssetName[] = "Settings";

    std::vector<MarketingPlatformConfig> Targets;

    /// None when the game ships without them.
    static std::optional<MarketingSettings> Load();

    /// The first entry for the platform, else an empty one.
    MarketingPlatformConfig GetPlatformConfig(MarketingPlatform platform) const;
};

} // namespace tavrin::pelk
