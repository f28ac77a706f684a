/*
 * Loads the list of platform entries from a JSON resource once and finds the Android entry in it.
 */
#include "platform/support/helpshift/helpshift_settings.h"

#include "engine/resources.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavrin::pelk {

// Every named key is required; an entry without one makes the load throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HelpshiftPlatformConfig, Platform, DomainName, AppId)

const HelpshiftSettings& HelpshiftSettings::Instance() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const auto instance = [] {
        const auto path = fmt::format("{}/{}", AssetPath, AssetName);
        const auto asset = LoadTextResource(path);
        if (!asset)
            throw std::runtime_error(fmt::format("The resource {} is missing", path));
        return HelpshiftSettings{nlohmann::json::parse(*asset).at("Settings").get<decltype(Settings)>()};
    }();
    return instance;
}

const HelpshiftPlatformConfig* HelpshiftSettings::CurrentPlatformConfig() const {
    // The first match wins if there are several.
    const auto found =
        std::ranges::find(Settings, HelpshiftSupportPlatform::Android, &HelpshiftPlatformConfig::Platform);
    return found == Settings.end() ? nullptr : &*found;
}

} // namespace tavrin::pelk
