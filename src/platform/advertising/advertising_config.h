#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace tavrin::pelk {

enum class AdvertisingFormat { Banner, Interstitial, Rewarded };
BOOST_DESCRIBE_ENUM(AdvertisingFormat, Banner, Interstitial, Rewarded)

/// A place for ads, by the id that a game knows it under.
struct AdvertisingPlacement {
    std::string Id;
    AdvertisingFormat Format = AdvertisingFormat::Banner;
    std::string FallbackPlacementId{}; ///< Of the other full-screen format; empty for none.
    std::string AdUnit{};              ///< The network's name for it on this platform.
};

struct AdvertisingConfig {
    std::vector<std::string> Networks;
    std::vector<AdvertisingPlacement> Placements;
};

} // namespace tavrin::pelk
