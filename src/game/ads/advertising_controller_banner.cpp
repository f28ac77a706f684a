/*
 * Takes the banner through its life: request, load, show, hide and click. ShowBanner is the hub:
 * it hides a barred banner, shows one the manager already holds, or asks for a load, whose loaded
 * event comes back to ShowBanner. Two flags in the shared ads record must agree before a banner
 * appears, and AllowBanner writes one of them. The reason kept in m_Banner is what the next show
 * or click is reported under, so it is changed only after the call that reports the current one.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/display.h"
#include "game/ads/advertising_controller.h"
#include "game/core/records/ads_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "platform/advertising/i_advertising_manager.h"

namespace tavrin::cindra {
namespace {

pelk::BannerSize BannerSizeFor(const Device& screen) {
    // A screen of 1536 by 2048 gives 0.75 and the larger size; 1080 by 1920 gives about 0.56 and
    // the smaller. The casts keep this a fractional division whatever type the sizes have.
    const bool isWide = static_cast<float>(screen.Width) / static_cast<float>(screen.Height) > 0.7f;
    return isWide ? pelk::BannerSize::Width728Height90 : pelk::BannerSize::Width320Height50;
}

} // namespace

bool AdvertisingController::CanShowBanner() const {
    return m_AdsData.CanShowBanner && !m_AdsData.NoAds;
}

void AdvertisingController::ShowBanner() {
    m_Logger.Information("ShowBanner");
    if (!CanShowBanner()) {
        HideBanner();
        // The next banner the manager already holds is reported under this reason once banners are
        // allowed again.
        m_Banner.Reason = AdsReason::SettingsClosed;
    } else if (!m_AdsEnabled) {
        m_Logger.Information("fake show banner");
    } else if (m_Manager.IsAdvertisingExist(BannerPlacement)) {
        m_Logger.Information("Try to show banner");
        m_Manager.ShowBanner(BannerPlacement);
        // The unit id kept from the latest load tells the two kinds apart: only a creative has a
        // variation in the cross-promotion config.
        if (const auto creative = FindCreative(BannerPlacement, m_BannerUnitId))
            m_Tracking.TrackAdsShow(AdsType::Banner_Cross, m_Banner.Reason, creative->link, creative->id);
        else
            m_Tracking.TrackAdsShow(AdsType::Banner, m_Banner.Reason, std::nullopt, std::nullopt);
    } else {
        m_Logger.Information("Try to request a banner");
        // Set before the request, because a creative can load, and be reported, before
        // RequestBanner returns.
        m_Banner.LoadReason = AdsLoadReason::AutoLoad;
        RequestBanner();
        m_Banner.Reason = AdsReason::AtLoad;
    }
}

void AdvertisingController::HideBanner() {
    m_Logger.Information("Hide Banner");
    m_Manager.HideBanner(BannerPlacement);
}

void AdvertisingController::SwitchAdsOff() {
    LoadNewAdsPoints(true);
    AllowBanner(false);
    HideBanner();
}

void AdvertisingController::HandleConsoleVisibility(bool visible) {
    // The flag goes first because ShowBanner reads it; the other way round, closing the console
    // would hide the banner again.
    AllowBanner(!visible);
    visible ? HideBanner() : ShowBanner();
}

void AdvertisingController::AllowBanner(bool allowed) {
    // The flag's one writer, so that nothing lets the banner back once ads are off.
    m_AdsData.CanShowBanner = allowed && !m_AdsData.NoAds;
}

void AdvertisingController::SubscribeToBanners() {
    using From = pelk::IAdvertisingManager;

    connect(&m_Manager, &From::OnBannerLoaded, this, &AdvertisingController::HandleBannerLoaded);
    connect(&m_Manager, &From::OnBannerLoadFailed, this, &AdvertisingController::HandleBannerLoadFailed);
    connect(&m_Manager, &From::OnBannerClicked, this, &AdvertisingController::HandleBannerClicked);
}

void AdvertisingController::RequestBanner() {
    m_Logger.Information("RequestBanner");
    if (!CanShowBanner())
        return;
    if (m_AdsEnabled)
        LoadBanner();
    else
        m_Logger.Information("fake Show Banner");
}

void AdvertisingController::LoadBanner() {
    // Taken first: a creative loads within the call, and its loaded event moves the reason on.
    const AdsLoadReason reason = m_Banner.LoadReason;
    const auto size = BannerSizeFor(Display::Instance().GetDevice());
    m_Manager.LoadBanner(BannerPlacement, pelk::BannerPosition::TopCenter, size);
    // It may turn out to be either.
    m_Tracking.TrackAdsLoad(AdsType::Banner, reason);
    m_Tracking.TrackAdsLoad(AdsType::Banner_Cross, reason);
}

std::optional<CrossPromoPointVariation> AdvertisingController::FindCreative(const std::string& placement,
                                                                            const std::string& unit) const {
    return m_RemoteSettings.CrossPromoConfig.GetCrossPromoVariation(placement, unit);
}

AdsType AdvertisingController::BannerKind(const std::string& placement, const std::string& unit) const {
    return FindCreative(placement, unit) ? AdsType::Banner_Cross : AdsType::Banner;
}

void AdvertisingController::HandleBannerLoaded(const std::string& placement, const pelk::AdInfo& adInfo) {
    // Stored before ShowBanner runs below, since that looks the creative up by this id.
    m_BannerUnitId = adInfo.AdUnit;
    const AdsType kind = BannerKind(placement, adInfo.AdUnit);
    // A creative loads with every attempt, and says nothing about the network.
    if (kind == AdsType::Banner)
        m_Banner.FailAttempts = 0;
    m_Tracking.TrackAdsLoaded(kind, m_Banner.LoadReason);
    // The request has now been reported, so a later loaded event without a new request counts as
    // an automatic load.
    m_Banner.LoadReason = AdsLoadReason::AutoLoad;

    if (CanShowBanner() && m_AdsEnabled) {
        // The manager must already count the banner as existing when it sends this event;
        // otherwise ShowBanner would ask for yet another load.
        ShowBanner();
        m_Banner.Reason = AdsReason::AtLoad;
    } else {
        // The load may have been under way when banners were barred, so a late arrival is hidden.
        HideBanner();
        m_Banner.Reason = AdsReason::SettingsClosed;
    }
}

void AdvertisingController::HandleBannerLoadFailed(const std::string& placement, const pelk::AdInfo& adInfo,
                                                   const std::string& error) {
    m_Tracking.TrackAdsLoadFailed(BannerKind(placement, adInfo.AdUnit), m_Banner.LoadReason, error);
    // The ads-off flag is read when the retry runs, not when the failure arrives. A banner held
    // back only for the moment is still loaded again.
    ReloadLater(m_Banner, [this] {
        m_Banner.LoadReason = AdsLoadReason::LoadFailed;
        if (!m_AdsData.NoAds)
            LoadBanner();
    });
}

void AdvertisingController::HandleBannerClicked(const std::string& placement, const pelk::AdInfo& adInfo) {
    if (const auto creative = FindCreative(placement, adInfo.AdUnit))
        m_Tracking.TrackAdsClick(AdsType::Banner_Cross, m_Banner.Reason, creative->link, creative->id);
    else
        m_Tracking.TrackAdsClick(AdsType::Banner, m_Banner.Reason, std::nullopt, std::nullopt);
    m_AdsData.FocusFromAds = true;
}

} // namespace tavrin::cindra
