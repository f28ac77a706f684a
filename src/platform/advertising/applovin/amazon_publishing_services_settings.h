#pragma once

#include <string>

namespace tavrin::pelk {

/// The bidder's key and slots for Android. The asset holds those for iOS too.
struct AmazonPublishingServicesSettings {
    static constexpr char AssetPath[] = "Advertising/AmazonPublishingServicesSettings";

    /// Raises when the asset is missing or malformed.
    static AmazonPublishingServicesSettings LoadFromResources();

    std::string SdkKey;
    std::string BannerMobileSlotId;
    std::string BannerTabletSlotId;
    std::string InterstitialSlotId;
    std::string RewardedSlotId;
};

} // namespace tavrin::pelk
