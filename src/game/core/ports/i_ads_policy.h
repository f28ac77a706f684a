#pragma once

#include "analytics/tracking/ads_types.h"
#include "game/core/ports/action.h"
#include "game/core/ports/ads_point.h"

namespace tavrin::cindra {

/// What becomes of an ad moment. Any of them may be empty.
struct AdsCallbacks {
    Action OnAdsFailed{}; ///< No rewarded ad was ready.
    Action OnComplete{};  ///< The attempt to show one is over.
    std::function<void(const std::vector<std::string>& reward)> OnRewarded{};
    Action OnInterstitialClosed{}; ///< At once when none is shown.
};

/// Decides which moments of the game carry an ad.
class IAdsPolicy {
public:
    virtual ~IAdsPolicy() = default;

    virtual void LoadAdsPoints() = 0;
    virtual void Start(int adsTimeoutInterstitial) = 0;
    virtual void TryShowAdsPoint(AdsReason reason, AdsCallbacks callbacks = {}) = 0;
    /// Null when the table of moments lacks it.
    virtual const AdsPoint* GetAdsPoint(AdsReason reason) const = 0;
    /// Shows the banner, or asks for one, unless the policy keeps it away.
    virtual void ShowBanner() = 0;
    virtual bool IsAdsEnabled() const = 0;
};

} // namespace tavrin::cindra
