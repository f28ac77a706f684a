/*
 * Stands between the game and the ad network's manager, and serves cross-promotion creatives under
 * the same placement ids as network ads. Each id has a record in m_ActivePlacements that holds
 * which of the two kinds has loaded and the registered component, if any. A banner load is asked
 * of both sides; each loaded event marks the record and is then passed on, and show and hide act
 * on what is marked. Other network events go through unchanged. When the connection changes, the
 * banners are switched between the two kinds.
 */
#include "game/ads/cross_promo/cross_promo_advertising_manager_decorator.h"

#include "game/ads/cross_promo/cross_promo_placement.h"
#include "game/core/ports/i_internet_manager.h"
#include "game/core/records/ads_data.h"
#include "platform/advertising/i_advertising_retry_controller.h"

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

using Decorator = CrossPromoAdvertisingManagerDecorator;

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

bool IsBanner(const CrossPromoPlacement& placement) {
    return placement.Type() == CrossPromoPlacementType::Banner;
}

} // namespace

Decorator::CrossPromoAdvertisingManagerDecorator(IAdvertisingManager& advertisingManager,
                                                 pelk::IAdvertisingRetryController& retryController,
                                                 IInternetManager& internetManager, const AdsData& adsData)
    : m_Network(advertisingManager), m_RetryController(retryController), m_AdsData(adsData) {
    RelayEvents();
    connect(&internetManager, &IInternetManager::OnConnectionStatusChange, this,
            &Decorator::InternetManagerOnOnConnectionStatusChange);
}

pelk::AdRequest Decorator::LoadBanner(const std::string& id, pelk::BannerPosition position, pelk::BannerSize size) {
    m_Logger.Information("Load banner '{Placement}'", id);
    // The lookup creates an empty record for an id not seen before, so a banner can be loaded with
    // no component registered.
    if (auto* component = m_ActivePlacements[id].ActiveComponent)
        component->LoadCrossPromo();
    // The action captures copies because the retry controller can run it again after this call has
    // returned.
    m_RetryController.StartOperation(id, [this, id, position, size] { m_Network.LoadBanner(id, position, size); });
    // The result comes through the loaded and failed events, possibly one from each side, so the
    // returned request carries nothing.
    return {};
}

void Decorator::ShowBanner(const std::string& id) {
    m_Logger.Information("Show banner '{Placement}'", id);
    const auto& active = m_ActivePlacements[id];
    if (active.HasAdvertising)
        m_Network.ShowBanner(id);
    // With both kinds loaded, the network's banner is shown and the creative is hidden, so the two
    // do not lie over each other. With the creative alone, it is shown.
    if (active.HasCrossPromo)
        SetCrossPromoBannerShown(id, !active.HasAdvertising);
    if (!active.HasAdvertising && !active.HasCrossPromo)
        m_Logger.Information("Advertising unit {Placement} was requested to be shown before loaded!", id);
}

void Decorator::HideBanner(const std::string& id) {
    m_Logger.Information("Hide banner '{Placement}'", id);
    const auto& active = m_ActivePlacements[id];
    if (active.HasAdvertising)
        m_Network.HideBanner(id);
    if (active.HasCrossPromo)
        SetCrossPromoBannerShown(id, false);
}

void Decorator::DestroyBanner(const std::string& id) {
    m_Logger.Information("Destroy banner '{Placement}'", id);
    auto& active = m_ActivePlacements[id];
    if (std::exchange(active.HasAdvertising, false))
        m_Network.DestroyBanner(id);
    // The flag is cleared as it is read, even if the component has gone, so a second destroy does
    // nothing.
    if (std::exchange(active.HasCrossPromo, false) && active.ActiveComponent)
        active.ActiveComponent->UnloadCrossPromo();
}

bool Decorator::IsAdvertisingExist(const std::string& id) const {
    // Uses find, since this method is const and must not create a record. A loaded creative is
    // enough, so the game can show a banner even when the network has none.
    const auto active = m_ActivePlacements.find(id);
    return (active != m_ActivePlacements.end() && active->second.HasCrossPromo) || m_Network.IsAdvertisingExist(id);
}

void Decorator::RegisterPlacement(CrossPromoPlacement& placement) {
    auto& active = m_ActivePlacements[placement.ID()];
    // The first component to register under an id keeps it until it is unregistered.
    if (active.ActiveComponent) {
        m_Logger.Information("Cross promo placement with the id '{Placement}' is already registered! Skipping..",
                             placement.ID());
        return;
    }
    active.ActiveComponent = &placement;

    using From = CrossPromoPlacement;
    connect(&placement, &From::OnCrossPromoClicked, this, &Decorator::CrossPromoPlacementClickedHandler);
    connect(&placement, &From::OnCrossPromoLoaded, this, &Decorator::CrossPromoPlacementLoadedHandler);
    connect(&placement, &From::OnCrossPromoLoadFailed, this, &Decorator::CrossPromoPlacementLoadFailedHandler);
    // A banner waits for LoadBanner. Other kinds load on registration, and their loaded handler
    // shows them at once.
    if (!IsBanner(placement))
        placement.LoadCrossPromo();
}

void Decorator::UnregisterPlacement(CrossPromoPlacement& placement) {
    auto& active = m_ActivePlacements[placement.ID()];
    // Compares the component itself, not just its id: one that was skipped at registration must
    // not remove the one in use.
    if (active.ActiveComponent != &placement) {
        m_Logger.Information(
            "Referenced cross promo placement with id '{Placement}' is not the same that was registered! Skipping..",
            placement.ID());
        return;
    }
    placement.disconnect(this);
    // The record does not own the component, so a placement has to be unregistered before it is
    // destroyed, or this pointer would dangle.
    active.ActiveComponent = nullptr;
}

void Decorator::SetCrossPromoBannerShown(const std::string& id, bool shown) {
    // The record outlives its component, so a creative can be marked as loaded with nothing left
    // to show; the request is then only logged.
    if (auto* component = m_ActivePlacements[id].ActiveComponent)
        shown ? component->Show() : component->Hide();
    else
        m_Logger.Information("CrossPromo unit {Placement} was requested to be {Request} but placement doesn't exist!",
                             id, shown ? "shown" : "hidden");
}

void Decorator::RelayEvents() {
    using Manager = IAdvertisingManager;

    // These three have handlers of their own because they change state kept here before they are
    // passed on.
    connect(&m_Network, &Manager::OnInit, this, &Decorator::AdvertisingManagerOnInit);
    connect(&m_Network, &Manager::OnBannerLoaded, this, &Decorator::AdvertisingManagerOnBannerLoaded);
    connect(&m_Network, &Manager::OnBannerLoadFailed, this, &Decorator::AdvertisingManagerOnBannerLoadFailed);

    // Connects each network signal to the same signal of this object, one connection for each
    // argument. A signal that is neither listed below nor handled above does not reach the game.
    const auto relay = [this](auto... events) { (connect(&m_Network, events, this, events), ...); };
    relay(&Manager::OnBannerClicked, &Manager::OnAdvertisingImpressionTracked, &Manager::OnAdRevenueEarned);
    relay(&Manager::OnInterstitialLoaded, &Manager::OnInterstitialLoadFailed, &Manager::OnInterstitialShowFailed,
          &Manager::OnInterstitialExpired, &Manager::OnInterstitialShown, &Manager::OnInterstitialDismissed,
          &Manager::OnInterstitialClicked);
    relay(&Manager::OnRewardedLoaded, &Manager::OnRewardedLoadFailed, &Manager::OnRewardedConfirmed,
          &Manager::OnRewardedShown, &Manager::OnRewardedShowFailed, &Manager::OnRewardedClosed,
          &Manager::OnRewardedClicked, &Manager::OnRewardedExpired);
}

void Decorator::CrossPromoPlacementLoadedHandler(CrossPromoPlacement* placement) {
    m_Logger.Information("Cross Promo Loaded. Placement {Placement}, Unit {Unit} ", placement->ID(),
                         placement->UnitID());
    // Marked before the event goes out: the ads controller may answer it by showing the banner
    // within the call, and that reads this flag.
    m_ActivePlacements[placement->ID()].HasCrossPromo = true;
    // The unit id is what listeners use to tell a creative from a network ad. Other kinds send no
    // event and are simply shown.
    if (IsBanner(*placement))
        emit OnBannerLoaded(placement->ID(), {.AdUnit = placement->UnitID()}, 0);
    else
        placement->Show();
}

void Decorator::CrossPromoPlacementLoadFailedHandler(CrossPromoPlacement* placement, const std::string& error) {
    m_Logger.Information("Cross Banner Load Failed: {0}", placement->ID());
    // The prefix tells a creative's failure from one of the network's, as both arrive through the
    // same signal. The retry controller takes no part in this one.
    if (IsBanner(*placement))
        emit OnBannerLoadFailed(placement->ID(), {.AdUnit = placement->UnitID()}, "Cross promo load error: " + error);
}

void Decorator::CrossPromoPlacementClickedHandler(CrossPromoPlacement* placement) {
    if (IsBanner(*placement))
        emit OnBannerClicked(placement->ID(), {.AdUnit = placement->UnitID()});
}

void Decorator::AdvertisingManagerOnInit() {
    m_Logger.Information("Advertising inited");
    m_Inited = true;
    emit OnInit();
}

void Decorator::AdvertisingManagerOnBannerLoaded(const std::string& id, const pelk::AdInfo& adInfo, float height) {
    m_Logger.Information("Banner Loaded: {Placement}", id);
    // Ends the retry operation that LoadBanner started under this id.
    m_RetryController.CompleteOperation(id);
    m_ActivePlacements[id].HasAdvertising = true;
    emit OnBannerLoaded(id, adInfo, height);
}

void Decorator::AdvertisingManagerOnBannerLoadFailed(const std::string& id, const pelk::AdInfo& adInfo,
                                                     const std::string& error) {
    m_Logger.Information("Banner Load Failed: {Placement}", id);
    // With the flag cleared, a later ShowBanner falls back on the creative, if one has loaded.
    m_ActivePlacements[id].HasAdvertising = false;
    emit OnBannerLoadFailed(id, adInfo, error);
    // Listeners hear of each failure first; the retry then runs the action stored by LoadBanner,
    // which asks the network alone.
    if (m_RetryController.CheckCanRetryOperation(id))
        m_RetryController.RetryOperation(id);
}

void Decorator::InternetManagerOnOnConnectionStatusChange(bool isInternetAvailable) {
    m_Logger.Information("Internet status changed to {0}", TrueOrFalse(isInternetAvailable));
    // SwitchBanner looks up ids that are already in the map, so it adds no entry while this loop
    // runs. Placements without a registered banner component are passed over.
    for (const auto& [id, active] : m_ActivePlacements) {
        m_Logger.Information("check for {Placement}", id);
        if (active.ActiveComponent && IsBanner(*active.ActiveComponent))
            SwitchBanner(id, isInternetAvailable);
    }
}

void Decorator::SwitchBanner(const std::string& id, bool isInternetAvailable) {
    const auto& active = m_ActivePlacements[id];
    m_Logger.Information("{Placement} is active banner", id);
    m_Logger.Information("Native instance is null = {0} / Cross promo instance is null = {1}",
                         TrueOrFalse(!active.HasAdvertising), TrueOrFalse(!active.HasCrossPromo));

    // Repeats the controller's own rule for banners, because this switch is set off by the
    // connection and does not pass through the controller.
    const bool mayShow = m_AdsEnabled && m_AdsData.CanShowBanner && !m_AdsData.NoAds;
    if (active.HasAdvertising)
        mayShow&& isInternetAvailable ? m_Network.ShowBanner(id) : m_Network.HideBanner(id);
    // Here the connection decides, not which kinds have loaded. With both loaded and showing
    // allowed, going offline hides the network's banner and shows the creative, and coming back
    // online reverses that. If showing is not allowed, both are hidden.
    if (active.HasCrossPromo)
        SetCrossPromoBannerShown(id, mayShow && !isInternetAvailable);
}

} // namespace tavrin::cindra
