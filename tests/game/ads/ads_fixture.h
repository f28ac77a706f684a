/*
 * Puts the real advertising policy on top of local ad mediation and bidding, so that a test can
 * offer a moment and see which callbacks ran. Start feeds the table of ads points in as remote
 * config, then brings up the network, the table and the policy. Try offers a moment and collects
 * its callbacks in Callbacks; CloseAd then presses back and lets later callbacks join the same
 * string.
 */
#pragma once

#include "analytics/capture/tracking_capture.h"
#include "analytics/marketing/marketing_adapter_stub.h"
#include "analytics/marketing/marketing_manager.h"
#include "game/ads/advertising_controller.h"
#include "game/ads/cross_promo/cross_promo_advertising_manager_decorator.h"
#include "game/ads/cross_promo/cross_promo_banner_placement.h"
#include "game/ads/cross_promo/cross_promo_template_table.h"
#include "game/core/execution/execute_manager.h"
#include "game/core/ports/i_internet_manager.h"
#include "game/core/ports/i_sound_manager.h"
#include "platform/advertising/advertising_manager.h"
#include "platform/advertising/advertising_retry_controller.h"
#include "platform/advertising/applovin/applovin_advertising_adapter.h"
#include "platform/advertising/applovin/applovin_advertising_config.h"
#include "platform/core/logging/capture/log_capture.h"
#include "sdk/ad_network/local_ad_bidding.h"
#include "sdk/ad_network/local_ad_mediation.h"
#include "sdk/remote_config/local_remote_config.h"
#include "support/engine_test.h"

namespace tavrin::cindra {

/// The policy over everything that lies below it in the game.
class Ads : public test::EngineTest {
public:
    /// Without `entries` the table is the default one.
    void Start(const std::string& entries = {}) {
        // The entries are the inside of the JSON array, without brackets; several are separated by
        // commas.
        Tracking.RemoteConfig.AdsPoints = entries.empty() ? "" : R"({"AdsPoints": [)" + entries + "]}";
        // The table is loaded before the policy starts, and Settle lets the work that this sets
        // off finish before the test looks.
        Manager.Init(pelk::ApplovinAdvertisingConfig::Instance());
        Policy.LoadAdsPoints();
        Policy.Start(60);
        Settle();
    }

    /// Offers a moment, and gives the callbacks that have run once the network has answered.
    std::string Try(AdsReason reason) {
        // Each callback appends its name and a space, so a test compares the order and the number
        // of calls, not just which ones ran.
        const auto note = [this](const char* name) { return [this, name] { Callbacks += name; }; };
        // Only Try clears the string. After "complete reward() " a close adds to it and gives
        // "complete reward() closed ".
        Callbacks.clear();
        Policy.TryShowAdsPoint(
            reason, {note("failed "), note("complete "),
                     [this](const auto& reward) { Callbacks += fmt::format("reward({}) ", fmt::join(reward, ",")); },
                     note("closed ")});
        Settle();
        return Callbacks;
    }

    /// Whether there was an ad to close.
    bool CloseAd() {
        // Read before the back press, which may take the ad away. Back is pressed even when no ad
        // is shown.
        const bool wasShown = IsShown("houseAd");
        PressBack();
        Settle();
        return wasShown;
    }

    struct Silence : ISoundManager {
        void StopAllSounds() override {}
        void PlaySound(int) override {}
        void StopMainMusic() override {}
        void PlayMainMusic() override {}
    };

    // Members are built in this order and destroyed in reverse, so whatever a later constructor is
    // given must stay above it.
    std::string Callbacks;
    pelk::LogCapture Log;
    TrackingCapture Tracking;
    Silence Sound;
    ExecuteManager Executer;
    IInternetManager Internet;
    sdk::LocalRemoteConfig RemoteConfig;
    pelk::MarketingAdapterStub MarketingAdapter;
    pelk::MarketingManager Marketing{MarketingAdapter};

    sdk::LocalAdMediation Mediation;
    sdk::LocalAdBidding Bidding;
    pelk::ApplovinAdvertisingAdapter Adapter{Mediation, Bidding};
    pelk::AdvertisingRetryController Retry{0, 10'000, 15'000};
    pelk::AdvertisingManager Network{Adapter, Retry};
    // The policy and the banner spot are given this decorator, not Network itself; both layers
    // share one Retry.
    CrossPromoAdvertisingManagerDecorator Manager{Network, Retry, Internet, Tracking.Ads};
    CrossPromoTemplateTable Templates;
    CrossPromoBannerPlacement Banner{"banner", Templates, Manager, Tracking.RemoteConfig};
    AdvertisingController Policy{Manager,   Tracking.Manager,      Executer,    Tracking.Ads, Tracking.Game, Sound,
                                 Marketing, Tracking.RemoteConfig, RemoteConfig};
};

} // namespace tavrin::cindra
