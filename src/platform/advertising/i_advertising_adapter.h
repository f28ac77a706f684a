/*
 * Defines the contract between the ad code and one mediation SDK. Commands go in as virtual calls
 * that return nothing, and results come out as Qt signals, so a caller has to connect before it
 * can learn how a command ended. The signals carry an AdInfo that tells which ad unit they
 * concern. Since the class is a QObject, an adapter can't be copied and can be deleted through a
 * pointer to this interface.
 */
#pragma once

#include "platform/advertising/ad_revenue.h"
#include "platform/advertising/ad_types.h"
#include "platform/advertising/advertising_config.h"

#include <QObject>

namespace tavrin::pelk {

/// Drives one mediation SDK by ad unit. Every outcome comes back as an event, on the main thread.
class IAdvertisingAdapter : public QObject {
    Q_OBJECT

public:
    virtual std::string AdsSource() const = 0;
    virtual void Init(const AdvertisingConfig& config) = 0;

    // Position and size are wishes that an adapter may adapt: ApplovinAdvertisingAdapter lets the
    // device decide the size.
    virtual void LoadBanner(const std::string& adUnit, BannerPosition position, BannerSize size) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;

    // Targeting is given at load time; the show call takes nothing but the ad unit.
    virtual void LoadInterstitial(const std::string& adUnit, const AdTargeting& targeting) = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;
    virtual void LoadRewarded(const std::string& adUnit, const AdTargeting& targeting) = 0;
    virtual void ShowRewarded(const std::string& adUnit) = 0;

    virtual void SetCcpaOptions(bool enable) = 0;
    virtual void ShowSDKsDebugger() = 0;

signals:
    void OnInit();

    // The height is the adapter's own figure. ApplovinAdvertisingAdapter sends 90 on a tablet and
    // 50 elsewhere.
    void OnBannerLoaded(const pelk::AdInfo& adInfo, float height);
    // The text may be a bare code: ApplovinAdvertisingAdapter sends the number as a string and
    // puts the full error in the AdInfo.
    void OnBannerLoadFailed(const pelk::AdInfo& adInfo, const std::string& error);
    void OnBannerClicked(const pelk::AdInfo& adInfo);

    void OnInterstitialLoaded(const pelk::AdInfo& adInfo);
    void OnInterstitialLoadFailed(const pelk::AdInfo& adInfo, const std::string& error);
    void OnInterstitialShowFailed(const pelk::AdInfo& adInfo, const std::string& error);
    void OnInterstitialExpired(const pelk::AdInfo& adInfo);
    void OnInterstitialShown(const pelk::AdInfo& adInfo);
    void OnInterstitialDismissed(const pelk::AdInfo& adInfo);
    void OnInterstitialClicked(const pelk::AdInfo& adInfo);

    void OnRewardedLoaded(const pelk::AdInfo& adInfo);
    void OnRewardedLoadFailed(const pelk::AdInfo& adInfo, const std::string& error);
    // Separate from OnRewardedClosed, so a closed ad doesn't by itself mean that a reward was
    // earned.
    void OnRewardedReceiveReward(const pelk::AdInfo& adInfo, const std::string& rewardLabel, float rewardAmount);
    void OnRewardedShown(const pelk::AdInfo& adInfo);
    void OnRewardedShowFailed(const pelk::AdInfo& adInfo, const std::string& error);
    void OnRewardedClosed(const pelk::AdInfo& adInfo);
    void OnRewardedClicked(const pelk::AdInfo& adInfo);
    void OnRewardedExpired(const pelk::AdInfo& adInfo);

    void OnAdvertisingImpressionTracked(const pelk::AdInfo& adInfo, const std::string& jsonData);
    // Shared by all formats; the ad type is part of the data.
    void OnAdRevenueEarned(const pelk::AdInfo& adInfo, const pelk::AdUnitRevenueEarnedEventData& data);
};

} // namespace tavrin::pelk
