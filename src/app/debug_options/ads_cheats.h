/*
 * Puts the ad controller's switches and manual loads on the debug console. The actions hold the
 * controller by reference, so it must outlive them.
 */
#pragma once

#include "diagnostics/console/option_container.h"
#include "game/ads/advertising_controller.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {

class AdsCheats : public OptionContainer {
public:
    explicit AdsCheats(AdvertisingController& ads) : OptionContainer("AdsCheats") {
        AddAction("SwitchAds", [&ads] { SwitchAds(ads); });
        AddAction("ApplovinDebug", [&ads] { ads.ShowDebug(); });
        // Both manual loads give Init as their reason, so the reason alone does not tell them from
        // another load made with Init.
        AddAction("LoadInterstitial", [&ads] { ads.LoadInterstitial(AdsLoadReason::Init); });
        AddAction("LoadReward", [&ads] { ads.LoadRewarded(AdsLoadReason::Init); });
        AddAction("CheatLoadReward", [&ads] { ads.CheatLoadReward(); });
    }

private:
    static void SwitchAds(AdvertisingController& ads) {
        ads.SetAdsEnabled(!ads.IsAdsEnabled());
        // The state is read back from the controller instead of being taken from the negation
        // above, so the log shows what the controller reports after the call.
        pelk::LogManager::ForChannel("Cheats").Information("Ads set to = {Enabled}",
                                                           ads.IsAdsEnabled() ? "True" : "False");
    }
};

} // namespace tavrin::cindra
