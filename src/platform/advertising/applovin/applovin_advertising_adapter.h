/*
 * Forwards ad commands, addressed by ad unit, to a mediation SDK and turns that SDK's events into
 * the signals of the adapter interface. Showing, hiding and destroying a banner go straight to the
 * mediation object, while loading is built around tasks that carry a bid answer. The bid for a
 * load comes from the bidding object, and the event handlers report what became of the load. The
 * flags, the privacy string and the banner task are state shared between calls.
 */
#pragma once

#include "platform/advertising/applovin/amazon_publishing_services_settings.h"
#include "platform/advertising/i_advertising_adapter.h"
#include "platform/core/logging/log_manager.h"
#include "sdk/ad_network/i_ad_bidding.h"
#include "sdk/ad_network/i_ad_mediation.h"

namespace tavrin::pelk {

/// Mediation with header bidding: every banner, and the first load of each full-screen format, waits for a bid.
/// A failed bid never stops a load.
class ApplovinAdvertisingAdapter final : public IAdvertisingAdapter {
public:
    // Both SDK objects are kept as references and not owned, so they must outlive the adapter.
    ApplovinAdvertisingAdapter(sdk::IAdMediation& mediation, sdk::IAdBidding& bidding);

    std::string AdsSource() const override { return "applovinmax"; }
    void Init(const AdvertisingConfig& config) override;

    /// The device decides the size.
    void LoadBanner(const std::string& adUnit, BannerPosition position, BannerSize size) override;
    void ShowBanner(const std::string& adUnit) override { m_Mediation.ShowBanner(adUnit); }
    void HideBanner(const std::string& adUnit) override { m_Mediation.HideBanner(adUnit); }
    void DestroyBanner(const std::string& adUnit) override { m_Mediation.DestroyBanner(adUnit); }

    void LoadInterstitial(const std::string& adUnit, const AdTargeting& targeting) override;
    void ShowInterstitial(const std::string& adUnit) override;
    void LoadRewarded(const std::string& adUnit, const AdTargeting& targeting) override;
    void ShowRewarded(const std::string& adUnit) override;

    void SetCcpaOptions(bool enable) override;
    void ShowSDKsDebugger() override { m_Mediation.ShowMediationDebugger(); }

private:
    // 90 on a tablet and 50 on any other device. HandleLoaded reports this figure with a loaded
    // banner, so listeners get the height that fits the device and not the size passed to
    // LoadBanner.
    int BannerHeight() const { return m_Mediation.IsTablet() ? 90 : 50; }
    Task<sdk::BidAnswer> RequestBid(std::string_view name, sdk::BidRequest request);
    Task<sdk::BidAnswer> RequestVideoBid(std::string_view name, const std::string& slotId);
    // The ad unit is taken by value here and in LoadAfter, because the caller's string may be gone
    // by the time the bid arrives.
    Task<> CreateBannerAfter(Task<sdk::BidAnswer> bid, std::string adUnit, sdk::AdViewPosition position);
    Task<> LoadAfter(Task<sdk::BidAnswer> bid, sdk::AdFormat format, std::string adUnit);
    void HandOver(const std::string& adUnit, const sdk::BidAnswer& answer);

    // applovin_advertising_adapter_events.cpp
    void Subscribe();
    // Slots for the mediation signals, connected in Subscribe.
    void HandleLoaded(const sdk::MediatedAd& ad);
    void HandleLoadFailed(sdk::AdFormat format, const std::string& adUnit, const sdk::MediationError& error);
    void HandleDisplayed(const sdk::MediatedAd& ad);
    void HandleDisplayFailed(const sdk::MediatedAd& ad, const sdk::MediationError& error);
    void HandleClicked(const sdk::MediatedAd& ad);
    void HandleRevenuePaid(const sdk::MediatedAd& ad);
    void HandleReward(const sdk::MediatedAd& ad, const std::string& label, int amount);
    void HandleHidden(const sdk::MediatedAd& ad);

    Logger m_Logger = LogManager::ForChannel("ApplovinAdvertisingAdapter");
    sdk::IAdMediation& m_Mediation;
    sdk::IAdBidding& m_Bidding;
    AmazonPublishingServicesSettings m_AmazonPublishingSettings;
    std::string m_AmazonCcpaStatus; ///< A US Privacy String; empty until the player's choice is known.
    // Held as a member so that the task lasts beyond the call that stores it.
    Task<sdk::BidAnswer> m_BannerAdRequest;
    // One flag for each full-screen format, so an interstitial load doesn't use up the first
    // rewarded request, or the other way round.
    bool m_IsFirstInterstitialRequest = true;
    bool m_IsFirstRewardedVideoRequest = true;
};

} // namespace tavrin::pelk
