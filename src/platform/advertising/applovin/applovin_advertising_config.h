#pragma once

#include "platform/advertising/advertising_config.h"

namespace tavrin::pelk {

/// The configuration asset, whose placements each have an ad unit for Android and one for iOS. Android's is used.
struct ApplovinAdvertisingConfig : AdvertisingConfig {
    static constexpr char AssetPath[] = "Advertising/ApplovinMaxAdvertisingConfig";

    /// Loaded at first use. Empty when there is no asset.
    static const ApplovinAdvertisingConfig& Instance();
};

} // namespace tavrin::pelk
