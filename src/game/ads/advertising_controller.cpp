/*
 * Drives banner, interstitial and rewarded ads through one advertising manager and reports what
 * happens to tracking and marketing. The constructor only wires up signals; `Start` begins
 * loading, at once or when the manager reports that it is ready. Failed loads are tried again
 * after a growing wait, with the attempt count and the pending wait kept for each kind of ad.
 */
#include "game/ads/advertising_controller.h"

#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "game/core/execution/i_executer.h"
#include "game/core/records/ads_data.h"
#include "platform/advertising/i_advertising_manager.h"

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

constexpr char AdsWatchedKey[] = "AdsWatched";
// Must stay in ascending order, as it is looked up by binary search.
constexpr std::array WatchedMilestones{5, 6, 7, 8, 10, 12, 15, 18, 20, 25};
// Caps the wait between retries at 1 << 6 = 64 seconds, and keeps the shift far inside an int's
// range.
constexpr int MostDoublings = 6;

} // namespace

AdvertisingController::AdvertisingController(pelk::IAdvertisingManager& manager, ITrackingManager& tracking,
                                             IExecuter& executer, AdsData& adsData, GameUserData& userData,
                                             ISoundManager& sound, pelk::IMarketingManager& marketing,
                                             RemoteConfigSettings& remoteSettings,
                                             const sdk::IRemoteConfig& remoteConfig)
    : m_Manager(manager), m_Tracking(tracking), m_Executer(executer), m_AdsData(adsData), m_UserData(userData),
      m_Sound(sound), m_Marketing(marketing), m_RemoteSettings(remoteSettings), m_RemoteConfig(remoteConfig) {
    m_Tracking.InitAdvertisingController(*this);

    SubscribeToBanners();
    SubscribeToInterstitials();
    SubscribeToRewardedAds();
    connect(&m_Manager, &pelk::IAdvertisingManager::OnAdvertisingImpressionTracked, this,
            &AdvertisingController::LogImpression);
    connect(&m_Manager, &pelk::IAdvertisingManager::OnAdRevenueEarned, this,
            [this](const std::string&, const pelk::AdInfo&, const pelk::AdUnitRevenueEarnedEventData& data) {
                m_Tracking.AdRevenueEarned(data);
            });
    connect(this, &AdvertisingController::OnAdsEnabled, [this](bool on) { on ? ShowBanner() : HideBanner(); });
}

void AdvertisingController::Start(int) {
    // No console is open yet, and a record may have been saved while one was, or may hold the flag up with ads off.
    AllowBanner(true);
    // Runs now if the manager is ready, otherwise on its first `OnInit` only. A repeated signal
    // would load everything again and connect `LoadAdsPoints` twice.
    const auto prepare = [this] {
        m_Tracking.TrackAdvertisingInited();
        PrepareAds();
    };
    if (m_Manager.Inited())
        prepare();
    else
        connect(&m_Manager, &pelk::IAdvertisingManager::OnInit, this, prepare, Qt::SingleShotConnection);
}

bool AdvertisingController::IsInterstitialReady() const {
    return m_Manager.IsAdvertisingExist(InterstitialPlacement);
}

bool AdvertisingController::IsRewardReady() const {
    return m_Manager.IsAdvertisingExist(RewardedPlacement);
}

// The flag is stored before the signal goes out, so that listeners see the new value. The banner
// is shown or hidden by the constructor's own connection to this signal.
void AdvertisingController::SetAdsEnabled(bool enabled) {
    m_AdsEnabled = enabled;
    emit OnAdsEnabled(enabled);
}

void AdvertisingController::LoadInterstitial(AdsLoadReason reason) {
    // Set before the manager is called, so that whatever the load sets off already finds the
    // reason for this load and not the last one.
    m_Interstitial.LoadReason = reason;
    m_Tracking.TrackAdsLoad(AdsType::Interstitial, reason);
    m_Manager.LoadInterstitial(InterstitialPlacement);
}

void AdvertisingController::LoadRewarded(AdsLoadReason reason) {
    m_Rewarded.LoadReason = reason;
    m_Tracking.TrackAdsLoad(AdsType::Rewarded, reason);
    m_Manager.LoadRewarded(RewardedPlacement);
}

// Takes the path of a rewarded load that failed, without asking the manager for anything.
void AdvertisingController::CheatLoadReward() {
    HandleRewardedLoadFailed("cheat");
}

void AdvertisingController::ShowDebug() {
    m_Manager.ShowSDKsDebugger();
}

void AdvertisingController::PrepareAds() {
    m_Logger.Information("PrepareAds");
    m_Logger.Information("Start load Interstitial");
    LoadInterstitial(AdsLoadReason::Init);
    m_Logger.Information("Start load Rewarded");
    LoadRewarded(AdsLoadReason::Init);

    m_Banner.Reason = AdsReason::Init;
    m_Banner.LoadReason = AdsLoadReason::Init;
    RequestBanner();

    connect(&m_AdsData, &AdsData::AdsPointsUpdated, this, &AdvertisingController::LoadAdsPoints);
}

// The count goes up before the wait is worked out: from 0 the first retry comes after 1 << 1 = 2
// seconds, then 4, 8 and so on up to 64, where it stays.
void AdvertisingController::ReloadLater(AdKind& kind, Action load) {
    kind.FailAttempts = std::min(kind.FailAttempts + 1, MostDoublings);
    // One wait for each kind, or every load that fails meanwhile would start a chain of retries of its own.
    kind.Reload.Stop();
    // Kept in `kind` so that the next failure can stop this wait, and handed to the executer as
    // well.
    kind.Reload = RunAfter(std::chrono::seconds(1 << kind.FailAttempts), std::move(load));
    m_Executer.DelayExecute(kind.Reload);
}

// Both parameters are taken by value, so the coroutine holds its own copy of the action across the
// wait.
Task<> AdvertisingController::RunAfter(std::chrono::seconds wait, Action load) {
    co_await Delay(wait);
    load();
}

// The total lives in preferences and so carries on between runs. It rises by one each time, so a
// milestone is reported as the count lands on it: the 8th ad sends "8_video_ads_viewed", the 9th
// sends nothing, and neither does any after the 25th.
void AdvertisingController::CountWatchedAd() {
    auto& preferences = Preferences::Instance();
    const int adsWatched = preferences.GetInt(AdsWatchedKey) + 1;
    preferences.SetInt(AdsWatchedKey, adsWatched);
    if (std::ranges::binary_search(WatchedMilestones, adsWatched))
        m_Marketing.TrackEvent(fmt::format("{}_video_ads_viewed", adsWatched));
}

void AdvertisingController::LogImpression(const std::string& placement, const pelk::AdInfo&,
                                          const std::string& jsonData) {
    // Impressions from other placements are ignored.
    if (placement == BannerPlacement || placement == InterstitialPlacement || placement == RewardedPlacement)
        m_Logger.Information("income json string = {Json}", jsonData);
}

} // namespace tavrin::cindra
