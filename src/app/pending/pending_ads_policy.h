#pragma once

#include "game/core/ports/i_ads_policy.h"

namespace tavrin::cindra {

/// Shows no ads: every moment completes at once, and a rewarded one grants one hint or shuffle.
struct PendingAdsPolicy : IAdsPolicy {
    void LoadAdsPoints() override {}
    void Start(int) override {}
    const AdsPoint* GetAdsPoint(AdsReason) const override { return nullptr; }
    void ShowBanner() override {}
    bool IsAdsEnabled() const override { return true; }

    void TryShowAdsPoint(AdsReason, AdsCallbacks callbacks) override {
        if (callbacks.OnComplete)
            callbacks.OnComplete();
        if (callbacks.OnInterstitialClosed)
            callbacks.OnInterstitialClosed();
        if (callbacks.OnRewarded)
            callbacks.OnRewarded({"1"});
    }
};

} // namespace tavrin::cindra
