/*
 * Reads the marketing settings from a JSON text resource and picks out the entry for one platform.
 * Load gives none when the resource is absent, while GetPlatformConfig always gives an entry, if
 * need be an empty one.
 */
#include "analytics/marketing/marketing_settings.h"

#include "engine/resources.h"
#include "platform/core/logging/log_manager.h"

#include <algorithm>

namespace tavrin::pelk {

// With these macros a field missing from the JSON keeps its default from the struct.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MarketingEventConfig, Id, Token, DevToken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MarketingPlatformConfig, Platform, AppToken, DevAppToken, ReadOaid,
                                                Events)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MarketingSettings, Targets)

std::optional<MarketingSettings> MarketingSettings::Load() {
    // The path comes out as "Marketing/Settings".
    const auto text = LoadTextResource(fmt::format("{}/{}", AssetPath, AssetName));
    if (!text)
        return std::nullopt;
    // Malformed JSON raises an exception instead of giving none.
    return nlohmann::json::parse(*text).get<MarketingSettings>();
}

MarketingPlatformConfig MarketingSettings::GetPlatformConfig(MarketingPlatform platform) const {
    if (const auto entry = std::ranges::find(Targets, platform, &MarketingPlatformConfig::Platform);
        entry != Targets.end())
        return *entry;
    LogManager::ForChannel(MarketingConstants::ChanelName)
        .Information("Not found config for current platform. Return stub");
    return {};
}

} // namespace tavrin::pelk
