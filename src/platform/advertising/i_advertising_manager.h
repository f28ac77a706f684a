/*
 * Sets out the contract between the app and an ad network: requests go in through virtual methods
 * keyed by a placement id, and results come back as Qt signals that carry the same id. The load
 * methods and the two full-screen show methods also return an AdRequest, while the other banner
 * calls return nothing. Init comes first, with OnInit as its answer. A full-screen ad is then
 * loaded and shown by two separate calls, and IsAdvertisingExist tells in between whether there is
 * one to show.
 */
#pragma once

#include "platform/advertising/ad_revenue.h"
#include "platform/advertising/ad_types.h"
#include "platform/advertising/advertising_config.h"

#include <QObject>

#include <optional>

namespace tavrin::pelk {

/// Loads and shows ads by placement id, whichever network serves them.
class IAdvertisingManager : public QObject {
    Q_OBJECT

public:
    // A signal is not replayed, so code that connects after OnInit was emitted has to ask here
    // instead of waiting for it.
    virtual bool Inited() const = 0;
    virtual std::string AdsSource() const = 0;

    /// `OnInit` follows once the network is ready. Raises `std::invalid_argument` for an unusable configuration.
    virtual void Init(const AdvertisingConfig& config) = 0;

    virtual bool IsPlacementExist(const std::string& placement) const = 0;
    virtual std::optional<PlacementInfo> GetPlacementInfo(const std::string& placement) const = 0;

    virtual AdRequest LoadBanner(const std::string& placement, BannerPosition position, BannerSize size) = 0;
    // No banner signal reports showing, hiding or destroying; only a load, a failed load and a
    // click are announced.
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner(const std::string& placement) = 0;
    virtual void DestroyBanner(const std::string& placement) = 0;

    /// Whether a loaded ad is held for the placement.
    virtual bool IsAdvertisingExist(const std::string& placement) const = 0;

    // A default argument is chosen by the static type of the caller's pointer, so calls through
    // this interface get the empty targeting whatever an override declares.
    virtual AdRequest LoadInterstitial(const std::string& placement, const AdTargeting& targeting = {}) = 0;
    virtual AdRequest ShowInterstitial(const std::string& placement) = 0;
    virtual AdRequest LoadRewarded(const std::string& placement, const AdTargeting& targeting = {}) = 0;
    virtual AdRequest ShowRewarded(const std::string& placement) = 0;

    /// True when the player has opted out of the sale of personal data.
    virtual void SetCcpaOptions(bool enable) = 0;
    virtual void ShowSDKsDebugger() = 0;

signals:
    void OnInit();

    // On a direct connection a handler sees the emitter's own objects by reference, so it must
    // copy what it needs later.
    void OnBannerLoaded(const std::string& placement, const pelk::AdInfo& adInfo, float height);
    void OnBannerLoadFailed(const std::string& placement, const pelk::AdInfo& adInfo, const std::string& error);
    void OnBannerClicked(const std::string& placement, const pelk::AdInfo& adInfo);

    void OnInterstitialLoaded(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnInterstitialLoadFailed(const std::string& placement, const pelk::AdInfo& adInfo, const std::string& error);
    void OnInterstitialShowFailed(const std::string& placement, const pelk::AdInfo& adInfo, const std::string& error);
    void OnInterstitialExpired(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnInterstitialShown(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnInterstitialDismissed(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnInterstitialClicked(const std::string& placement, const pelk::AdInfo& adInfo);

    void OnRewardedLoaded(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnRewardedLoadFailed(const std::string& placement, const pelk::AdInfo& adInfo, const std::string& error);
    // Confirmation and closing are separate signals with no order laid down between them, so a
    // handler should not take one for the other.
    void OnRewardedConfirmed(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnRewardedShown(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnRewardedShowFailed(const std::string& placement, const pelk::AdInfo& adInfo, const std::string& error);
    void OnRewardedClosed(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnRewardedClicked(const std::string& placement, const pelk::AdInfo& adInfo);
    void OnRewardedExpired(const std::string& placement, const pelk::AdInfo& adInfo);

    void OnAdvertisingImpressionTracked(const std::string& placement, const pelk::AdInfo& adInfo,
                                        const std::string& jsonData);
    void OnAdRevenueEarned(const std::string& placement, const pelk::AdInfo& adInfo,
                           const pelk::AdUnitRevenueEarnedEventData& data);
};

} // namespace tavrin::pelk
