#pragma once

#include "analytics/tracking/ads_types.h"

#include <string>
#include <vector>

namespace tavrin::cindra {

/// One entry of the table of ad moments.
struct AdsPoint {
    AdsReason Reason{};
    AdsType Type{};
    bool Active = false;                ///< One that is not completes at once, and grants its reward without an ad.
    bool WaitAdsLoad = false;           ///< An interstitial may stand in for an ad that cannot be shown.
    std::vector<std::string> Compare{}; ///< For `MoveUndo`, the first is the number of undos between two ads.
    std::vector<std::string> Reward{};  ///< The first is the number of hints or shuffles granted.
    int TimeOut = 0;                    ///< The seconds that must have passed since the last full-screen ad.
};

} // namespace tavrin::cindra
