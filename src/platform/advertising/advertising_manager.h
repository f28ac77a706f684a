/*
 * Declares the manager through which ads are loaded and shown by placement. Control runs both
 * ways: public calls go down to the adapter or the retry controller, and the adapter's signals
 * come back through Relay, some of them to handlers that update the shared state before or after
 * emitting the manager's own events. m_Placements gives the ad unit for a call and the placement
 * for an event, and m_PlacementRequestIds links the event to its load.
 */
#pragma once

#include "platform/advertising/advertising_constants.h"
#include "platform/advertising/i_advertising_manager.h"
#include "platform/core/logging/log_manager.h"

#include <map>

namespace tavrin::pelk {

class IAdvertisingAdapter;
class IAdvertisingRetryController;

/// Maps placements to the adapter's ad units, remembers what is loaded, and stamps each event with the id of its load.
class AdvertisingManager final : public IAdvertisingManager {
public:
    // Only references are kept, so the adapter and the controller must outlive the manager.
    AdvertisingManager(IAdvertisingAdapter& advertisingAdapter, IAdvertisingRetryController& retryController);

    // False until the adapter reports that it is ready; Init alone does not change it.
    bool Inited() const override { return m_Inited; }
    std::string AdsSource() const override;
    void Init(const AdvertisingConfig& config) override;

    bool IsPlacementExist(const std::string& placement) const override { return Find(placement) != nullptr; }
    std::optional<PlacementInfo> GetPlacementInfo(const std::string& placement) const override;
    bool IsAdvertisingExist(const std::string& placement) const override;

    AdRequest LoadBanner(const std::string& placement, BannerPosition position, BannerSize size) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;
    void DestroyBanner(const std::string& placement) override;

    AdRequest LoadInterstitial(const std::string& placement, const AdTargeting& targeting = {}) override;
    AdRequest ShowInterstitial(const std::string& placement) override;
    AdRequest LoadRewarded(const std::string& placement, const AdTargeting& targeting = {}) override;
    AdRequest ShowRewarded(const std::string& placement) override;

    void SetCcpaOptions(bool enable) override;
    void ShowSDKsDebugger() override;

private:
    // Null for an unknown id. The pointer leads into m_Placements, so it must not be kept across
    // an Init that adds entries.
    const PlacementInfo* Find(const std::string& placement) const;
    // True only when a fallback is named and is itself configured.
    bool HasFallback(const PlacementInfo& info) const;
    AdRequest NewRequest(const std::string& placement);
    AdRequest Show(const std::string& placement, AdvertisingFormat format, bool isFallback);
    void Forget(const std::string& adUnit);

    // Each logs why it answers null or false.
    const PlacementInfo* FindUsable(const std::string& placement) const;
    // Null also when an ad is already loaded, so that no second load starts.
    const PlacementInfo* FindLoadable(const std::string& placement) const;
    const PlacementInfo* FindLoadedBanner(const std::string& placement) const;
    bool CheckLoaded(const std::string& placement) const;

    // advertising_manager_events.cpp
    void Subscribe();
    // Rest is deduced from the signal, so one template serves events with different extra
    // arguments. The definition stands in a source file, so only code there can instantiate it.
    template <class Handler, class... Rest>
    void Relay(void (IAdvertisingAdapter::*event)(const AdInfo&, Rest...), Handler handler);
    void HandleBannerLoaded(const std::string& placement, const AdInfo& adInfo, float height);
    void HandleBannerLoadFailed(const std::string& placement, const AdInfo& adInfo, const std::string& error);
    void HandleInterstitialLoaded(const std::string& placement, const AdInfo& adInfo);
    void HandleInterstitialLoadFailed(const std::string& placement, const AdInfo& adInfo, const std::string& error);
    void HandleInterstitialExpired(const std::string& placement, const AdInfo& adInfo);
    void HandleRewardedLoaded(const std::string& placement, const AdInfo& adInfo);
    void HandleRewardedLoadFailed(const std::string& placement, const AdInfo& adInfo, const std::string& error);
    void HandleRewardedExpired(const std::string& placement, const AdInfo& adInfo);
    void HandleReward(const std::string& placement, const AdInfo& adInfo, const std::string& label, float amount);
    // Takes the info by value because it may change the request id before passing it on.
    void HandleRevenue(const std::string& placement, AdInfo adInfo, const AdUnitRevenueEarnedEventData& data);

    Logger m_Logger = LogManager::ForChannel(AdvertisingConstants::ChanelName);
    IAdvertisingAdapter& m_Adapter;
    IAdvertisingRetryController& m_RetryController;
    std::vector<std::string> m_Advertising; ///< The loaded ad units, once for each load.
    std::vector<PlacementInfo> m_Placements;
    // By placement id, the request id that Relay stamps on its events. Each load replaces it, and
    // so does a banner that loaded or failed to.
    std::map<std::string, std::string> m_PlacementRequestIds;
    std::string m_PreviousBannerRequestId; ///< Of the banner on screen.
    std::string m_CurrentBannerRequestId;  ///< Of its next refresh.
    bool m_Inited = false;
};

} // namespace tavrin::pelk
