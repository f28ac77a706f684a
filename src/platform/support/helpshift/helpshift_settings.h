#pragma once

#include <string>
#include <vector>

namespace tavrin::pelk {

enum class HelpshiftSupportPlatform { None = 0, IOS = 1, Android = 2 };

struct HelpshiftPlatformConfig {
    HelpshiftSupportPlatform Platform = HelpshiftSupportPlatform::None;
    std::string DomainName;
    std::string AppId;
};

struct HelpshiftSettings {
    static constexpr char AssetPath[] = "Helpshift";
    static constexpr char AssetName[] = "Settings";

    /// The asset built into the app. Raises when it is missing or malformed.
    static const HelpshiftSettings& Instance();

    /// The entry for the platform of this build, or null.
    const HelpshiftPlatformConfig* CurrentPlatformConfig() const;

    std::vector<HelpshiftPlatformConfig> Settings;
};

} // namespace tavrin::pelk
