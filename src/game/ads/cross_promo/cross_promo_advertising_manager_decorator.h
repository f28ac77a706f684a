/*
 * Wraps one ad manager in another of the same interface and adds a registry of cross promo
 * placements. Placement queries, full-screen ads and the CCPA setting go straight to m_Network,
 * while the banner calls, IsAdvertisingExist and Inited are handled by this class. A placement
 * registers itself under its id, and the ActivePlacement record for that id joins what the network
 * has loaded with what the placement has, so the two can be weighed against each other when
 * reachability changes.
 */
#pragma once

#include "game/ads/cross_promo/i_cross_promo_placements_manager.h"
#include "platform/advertising/i_advertising_manager.h"
#include "platform/core/logging/log_manager.h"

#include <map>

namespace tavrin::pelk {
class IAdvertisingRetryController;
}

namespace tavrin::cindra {

class AdsData;
class IInternetManager;

/// The ad manager that the game talks to. Beside each network banner it holds a creative of our own, which shows while
/// the network has none or the device is offline. Everything else passes through.
class CrossPromoAdvertisingManagerDecorator final : public pelk::IAdvertisingManager,
                                                    public ICrossPromoPlacementsManager {
public:
    // The network manager, the retry controller and the ads data are kept as references, so they
    // must outlive this object.
    CrossPromoAdvertisingManagerDecorator(IAdvertisingManager& advertisingManager,
                                          pelk::IAdvertisingRetryController& retryController,
                                          IInternetManager& internetManager, const AdsData& adsData);

    // Answers from this object's own flag and does not ask m_Network. Init below only forwards and
    // does not set the flag itself.
    bool Inited() const override { return m_Inited; }
    std::string AdsSource() const override { return m_Network.AdsSource(); }
    void Init(const pelk::AdvertisingConfig& config) override { m_Network.Init(config); }
    bool IsPlacementExist(const std::string& id) const override { return m_Network.IsPlacementExist(id); }
    std::optional<pelk::PlacementInfo> GetPlacementInfo(const std::string& id) const override {
        return m_Network.GetPlacementInfo(id);
    }

    pelk::AdRequest LoadBanner(const std::string& id, pelk::BannerPosition position, pelk::BannerSize size) override;
    void ShowBanner(const std::string& id) override;
    void HideBanner(const std::string& id) override;
    void DestroyBanner(const std::string& id) override;
    bool IsAdvertisingExist(const std::string& id) const override;

    // A default argument follows the static type of the caller's expression, so a call through
    // IAdvertisingManager takes the default declared there. Keep the two alike, here and in
    // LoadRewarded.
    pelk::AdRequest LoadInterstitial(const std::string& id, const pelk::AdTargeting& targeting = {}) override {
        return m_Network.LoadInterstitial(id, targeting);
    }
    pelk::AdRequest ShowInterstitial(const std::string& id) override { return m_Network.ShowInterstitial(id); }
    pelk::AdRequest LoadRewarded(const std::string& id, const pelk::AdTargeting& targeting = {}) override {
        return m_Network.LoadRewarded(id, targeting);
    }
    pelk::AdRequest ShowRewarded(const std::string& id) override { return m_Network.ShowRewarded(id); }
    void SetCcpaOptions(bool enable) override { m_Network.SetCcpaOptions(enable); }
    void ShowSDKsDebugger() override { m_Network.ShowSDKsDebugger(); }

    void RegisterPlacement(CrossPromoPlacement& placement) override;
    // Also reached from the destructor of CrossPromoPlacement. The derived part is gone by then,
    // so Type() answers InApp even for a banner placement; identify the placement by its id or
    // address.
    void UnregisterPlacement(CrossPromoPlacement& placement) override;

    /// The ad policy's switch. While it is off, a change of reachability shows neither banner.
    void SetAdsEnabled(bool enabled) { m_AdsEnabled = enabled; }

private:
    /// What is loaded for one placement id. A creative stays on record after its component has gone.
    struct ActivePlacement {
        // Not owned. It may be null while HasCrossPromo is still true, so check it before use.
        CrossPromoPlacement* ActiveComponent = nullptr;
        // Independent of HasCrossPromo: both are true when the network banner and the creative are
        // loaded at once.
        bool HasAdvertising = false;
        bool HasCrossPromo = false;
    };

    void SetCrossPromoBannerShown(const std::string& id, bool shown);
    void RelayEvents();

    void CrossPromoPlacementLoadedHandler(CrossPromoPlacement* placement);
    // LoadCrossPromo deactivates the spot before it raises the failure, so UnregisterPlacement has
    // already run for an active spot.
    void CrossPromoPlacementLoadFailedHandler(CrossPromoPlacement* placement, const std::string& error);
    void CrossPromoPlacementClickedHandler(CrossPromoPlacement* placement);
    void AdvertisingManagerOnInit();
    void AdvertisingManagerOnBannerLoaded(const std::string& id, const pelk::AdInfo& adInfo, float height);
    void AdvertisingManagerOnBannerLoadFailed(const std::string& id, const pelk::AdInfo& adInfo,
                                              const std::string& error);
    void InternetManagerOnOnConnectionStatusChange(bool isInternetAvailable);
    void SwitchBanner(const std::string& id, bool isInternetAvailable);

    pelk::Logger m_Logger = pelk::LogManager::ForContext<CrossPromoAdvertisingManagerDecorator>();
    IAdvertisingManager& m_Network;
    pelk::IAdvertisingRetryController& m_RetryController;
    const AdsData& m_AdsData;
    std::map<std::string, ActivePlacement> m_ActivePlacements;
    bool m_Inited = false;
    bool m_AdsEnabled = true;
};

} // namespace tavrin::cindra
