/*
 * Answers the manager's events for interstitials and rewarded ads, and asks for the next ad
 * whenever one expires, fails or closes. The show methods leave the reason, the close callback and
 * the reward in the controller's fields; the handlers here read them to report, to let the game go
 * on and to pay out. For a rewarded ad the confirmation has to come before the close, because the
 * close drops the reward that is still waiting.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/preferences.h"
#include "game/ads/ad_times.h"
#include "game/ads/advertising_controller.h"
#include "game/core/ports/i_sound_manager.h"
#include "platform/advertising/i_advertising_manager.h"

namespace tavrin::cindra {
namespace {

void StoreTime(const char* key) {
    // Stored in UTC, as CheckRewardedTimeout compares in UTC, so a change of time zone does not
    // alter the wait. The cool-down of the table is separate: it uses LastAdsDateTime, in local
    // time.
    Preferences::Instance().SetString(key, ad_times::ToText(Clock::Instance().UtcNow()));
}

} // namespace

void AdvertisingController::SubscribeToInterstitials() {
    using From = pelk::IAdvertisingManager;
    using To = AdvertisingController;

    connect(&m_Manager, &From::OnInterstitialLoaded, this, &To::HandleInterstitialLoaded);
    // The first two arguments are dropped, since the controller uses a single placement for this
    // kind of ad.
    connect(&m_Manager, &From::OnInterstitialLoadFailed, this,
            [this](const auto&, const auto&, const auto& error) { HandleInterstitialLoadFailed(error); });
    connect(&m_Manager, &From::OnInterstitialShown, this, &To::HandleInterstitialShown);
    connect(&m_Manager, &From::OnInterstitialShowFailed, this, &To::HandleInterstitialShowFailed);
    connect(&m_Manager, &From::OnInterstitialDismissed, this, &To::HandleInterstitialDismissed);
    connect(&m_Manager, &From::OnInterstitialExpired, this, [this] { LoadInterstitial(AdsLoadReason::Expired); });
    connect(&m_Manager, &From::OnInterstitialClicked, this,
            [this] { m_Tracking.TrackAdsClick(AdsType::Interstitial, m_Interstitial.Reason, "", ""); });
}

void AdvertisingController::SubscribeToRewardedAds() {
    using From = pelk::IAdvertisingManager;
    using To = AdvertisingController;

    connect(&m_Manager, &From::OnRewardedLoaded, this, &To::HandleRewardedLoaded);
    connect(&m_Manager, &From::OnRewardedLoadFailed, this,
            [this](const auto&, const auto&, const auto& error) { HandleRewardedLoadFailed(error); });
    connect(&m_Manager, &From::OnRewardedShown, this, &To::HandleRewardedShown);
    connect(&m_Manager, &From::OnRewardedShowFailed, this, &To::HandleRewardedShowFailed);
    connect(&m_Manager, &From::OnRewardedConfirmed, this, &To::HandleRewardedConfirmed);
    connect(&m_Manager, &From::OnRewardedClosed, this, &To::HandleRewardedClosed);
    connect(&m_Manager, &From::OnRewardedExpired, this, [this] { LoadRewarded(AdsLoadReason::Expired); });
    connect(&m_Manager, &From::OnRewardedClicked, this,
            [this] { m_Tracking.TrackAdsClick(AdsType::Rewarded, m_Rewarded.Reason, "", ""); });
}

void AdvertisingController::HandleInterstitialLoaded() {
    // A success ends the run of failures, so the next failure counts as the first.
    m_Interstitial.FailAttempts = 0;
    m_Logger.Information("Interstitial loaded");
    m_Tracking.TrackAdsLoaded(AdsType::Interstitial, m_Interstitial.LoadReason);
}

void AdvertisingController::HandleInterstitialLoadFailed(const std::string& error) {
    m_Tracking.TrackAdsLoadFailed(AdsType::Interstitial, m_Interstitial.LoadReason, error);
    ReloadLater(m_Interstitial, [this] { LoadInterstitial(AdsLoadReason::LoadFailed); });
}

void AdvertisingController::HandleInterstitialShown() {
    m_Sound.StopMainMusic();
    CountWatchedAd();
    m_Tracking.TrackAdsShown(AdsType::Interstitial, m_Interstitial.Reason, "", CrossPromoProject::None);
}

void AdvertisingController::HandleInterstitialShowFailed() {
    // No dismissal is awaited after a failed show, so the game is let go on from here.
    RunInterstitialClosed();
    LoadInterstitial(AdsLoadReason::ShowFail);
}

void AdvertisingController::HandleInterstitialDismissed() {
    // Does nothing if the callback has already been run, since RunInterstitialClosed empties the
    // field as it takes it.
    RunInterstitialClosed();
    m_Sound.PlayMainMusic();
    StoreTime(ad_times::InterstitialTimeKey);
    m_Tracking.TrackAdsClosed(AdsType::Interstitial, m_Interstitial.Reason, "", CrossPromoProject::None);
    LoadInterstitial(AdsLoadReason::Dismissed);
}

void AdvertisingController::HandleRewardedLoaded() {
    m_Rewarded.FailAttempts = 0;
    m_Logger.Information("Rewarded loaded");
    m_Tracking.TrackAdsLoaded(AdsType::Rewarded, m_Rewarded.LoadReason);
}

void AdvertisingController::HandleRewardedLoadFailed(const std::string& error) {
    ReloadLater(m_Rewarded, [this] { LoadRewarded(AdsLoadReason::LoadFailed); });
    m_Tracking.TrackAdsLoadFailed(AdsType::Rewarded, m_Rewarded.LoadReason, error);
}

void AdvertisingController::HandleRewardedShown() {
    m_Sound.StopMainMusic();
    m_Tracking.TrackAdsShown(AdsType::Rewarded, m_Rewarded.Reason, "", CrossPromoProject::None);
    CountWatchedAd();
}

void AdvertisingController::HandleRewardedShowFailed() {
    // Goes through ReloadLater, whereas an interstitial that fails to show is loaded again at
    // once.
    ReloadLater(m_Rewarded, [this] { LoadRewarded(AdsLoadReason::LoadFailed); });
    m_Tracking.TrackAdsShowFailed(AdsType::Rewarded, m_Rewarded.Reason);
}

void AdvertisingController::HandleRewardedConfirmed() {
    ConfirmReward();
    m_Sound.StopMainMusic(); // The ad is still up, whatever the reward has set going.
}

void AdvertisingController::HandleRewardedClosed() {
    m_Sound.PlayMainMusic();
    // Starts the one-second pause that CheckRewardedTimeout keeps between rewarded ads.
    StoreTime(ad_times::RewardedTimeKey);
    // ShowRewarded clears this flag and ConfirmReward sets it, so it is still false if the ad was
    // left before the reward was earned. Such a close is reported twice: as a failed show, then as
    // a close.
    if (!m_RewardConfirm)
        m_Tracking.TrackAdsShowFailed(AdsType::Rewarded, m_Rewarded.Reason);
    m_Tracking.TrackAdsClosed(AdsType::Rewarded, m_Rewarded.Reason, "", CrossPromoProject::None);
    LoadRewarded(AdsLoadReason::Closed);
    // A reward not confirmed by now is lost, so a confirmation that comes after the close pays
    // nothing.
    m_OnRewardedShown = nullptr;
}

} // namespace tavrin::cindra
