/*
 * Wires advertising together in three stages. BindAdvertising registers the services and puts the
 * cross-promo decorator in front of the plain manager. InstallAdPolicy then creates the controller
 * that decides about ads and ties the decorator to it. InstallAdsAfterWin comes last, as it
 * resolves that controller, and links it to the result and reward screens.
 */
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "app/installers.h"
#include "engine/scenes.h"
#include "game/ads/advertising_controller.h"
#include "game/ads/cross_promo/cross_promo_advertising_manager_decorator.h"
#include "game/ads/cross_promo/cross_promo_banner_placement.h"
#include "game/ads/cross_promo/cross_promo_template_table.h"
#include "game/ads/cross_promo/cross_promo_video.h"
#include "game/core/execution/i_executer.h"
#include "game/core/ports/i_internet_manager.h"
#include "game/core/ports/i_sound_manager.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "game/features/result/congrats_controller.h"
#include "game/features/streak/reward_menu.h"
#include "platform/advertising/advertising_manager.h"
#include "platform/advertising/advertising_retry_controller.h"
#include "platform/advertising/applovin/applovin_advertising_adapter.h"
#include "sdk/ad_network/local_ad_bidding.h"
#include "sdk/ad_network/local_ad_mediation.h"
#include "sdk/remote_config/i_remote_config.h"

namespace tavrin::cindra {
namespace {

constexpr char ResultPlacement[] = "result";

// Keeps the cross-promo spot in step with the result screen. Clicks travel the other way, from the
// spot to the controller, together with the id of the unit shown.
void AddResultCrossPromo(Scene& scene, CongratsController& congrats) {
    auto& spot = scene.Add<CrossPromoPlacement>(ResultPlacement);
    // The signal tells only that something changed, so the handler reads the state afresh each
    // time. While the screen is shown, every change activates the spot again in the slot that is
    // current then.
    QObject::connect(&congrats, &CongratsController::changed, &spot, [&] {
        if (congrats.IsShown())
            spot.ActivateIn(congrats.CrossPromoSlot());
        else
            spot.Deactivate();
    });
    QObject::connect(&spot, &CrossPromoPlacement::OnCrossPromoClicked, &congrats,
                     [&] { congrats.ClickCrossPromo(spot.UnitID()); });
}

} // namespace

void BindAdvertising(Container& app, Container& root) {
    app.BindSingle<sdk::IAdMediation, sdk::LocalAdMediation>();
    app.BindSingle<sdk::IAdBidding, sdk::LocalAdBidding>();
    app.BindSingle<pelk::IAdvertisingAdapter, pelk::ApplovinAdvertisingAdapter>();
    // No retries here: the policy has waits of its own.
    app.BindSingle<pelk::IAdvertisingRetryController>(
        [] { return std::make_unique<pelk::AdvertisingRetryController>(0, 10'000, 15'000); });
    app.BindSingle<pelk::AdvertisingManager>();
    app.BindSingle<CrossPromoTemplateTable>();

    // The decorator wraps the plain manager, and the one object is bound under three types below.
    // Whoever asks for the advertising interface thus gets the decorator, and the cross-promo
    // state is shared by all three. Binding the plain manager to the interface would bypass it.
    auto& manager = app.Own(app.Create<CrossPromoAdvertisingManagerDecorator>(app.Resolve<pelk::AdvertisingManager>()));
    root.BindInstance<pelk::IAdvertisingManager>(manager);
    app.BindInstance<ICrossPromoPlacementsManager>(manager);
    app.BindInstance<CrossPromoAdvertisingManagerDecorator>(manager);
}

void InstallAdPolicy(Scene& scene) {
    auto& app = Scenes::Instance().Application();
    Scenes::Instance().Root().BindInstance<CrossPromoVideo>(scene.Add<CrossPromoVideo>());
    scene.AddLasting<CrossPromoBannerPlacement>(app, AdvertisingController::BannerPlacement);

    auto& ads = scene.AddLasting<AdvertisingController>(app);
    app.BindInstance<IAdsPolicy>(ads);
    // This resolves the decorator by its own type, so BindAdvertising must have run before.
    auto& banners = app.Resolve<CrossPromoAdvertisingManagerDecorator>();
    // The signal reports later changes only, so the state at this moment has to be handed over
    // once by hand.
    banners.SetAdsEnabled(ads.IsAdsEnabled());
    QObject::connect(&ads, &AdvertisingController::OnAdsEnabled, &banners,
                     &CrossPromoAdvertisingManagerDecorator::SetAdsEnabled);
    // Loading comes after the connection, so that if it switches ads on or off, the banners hear
    // of it. It starts from the saved no-ads value.
    ads.LoadNewAdsPoints(app.Resolve<AdsData>().NoAds);
}

void InstallAdsAfterWin(Scene& scene) {
    Container& container = scene.GetContainer();
    AddResultCrossPromo(scene, container.Resolve<CongratsController>());

    auto& ads = container.Resolve<AdvertisingController>();
    // The reward menu only announces that ads were switched off. The controller carries it out,
    // and the banners follow through the connection made in InstallAdPolicy.
    QObject::connect(&container.Resolve<RewardMenu>(), &RewardMenu::OnAdsSwitchedOff, &ads,
                     &AdvertisingController::SwitchAdsOff);
}

} // namespace tavrin::cindra
