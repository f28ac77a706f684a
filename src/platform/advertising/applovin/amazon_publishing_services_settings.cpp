/*
 * Reads the bidder's Android key and slot ids from a JSON asset. A missing asset raises an
 * exception that names its path, while a missing field becomes an empty string and raises nothing.
 */
#include "platform/advertising/applovin/amazon_publishing_services_settings.h"

#include "engine/resources.h"

namespace tavrin::pelk {

AmazonPublishingServicesSettings AmazonPublishingServicesSettings::LoadFromResources() {
    const auto asset = LoadJsonResource(AssetPath);
    if (!asset)
        throw std::runtime_error(std::string("There is no resource ") + AssetPath);
    return {.SdkKey = asset->value("m_AndroidSdkKey", ""),
            .BannerMobileSlotId = asset->value("m_AndroidMobileBannerSlotId", ""),
            .BannerTabletSlotId = asset->value("m_AndroidTabletBannerSlotId", ""),
            .InterstitialSlotId = asset->value("m_AndroidInterstitialSlotId", ""),
            .RewardedSlotId = asset->value("m_AndroidRewardedSlotId", "")};
}

} // namespace tavrin::pelk
