/*
 * Turns a moment of the game into an ad, a simulated show or nothing, and runs the caller's
 * callbacks to match. TryShowAdsPoint looks the moment up and picks the case, and ShowAdsPoint
 * passes it to the method for its kind. The close callback and the reward of a rewarded ad wait in
 * fields, because the manager's events come later. The reward of an interstitial does not wait: it
 * is handed out as soon as the show has been asked for.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/preferences.h"
#include "game/ads/ad_times.h"
#include "game/ads/advertising_controller.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "platform/advertising/i_advertising_manager.h"

namespace tavrin::cindra {
namespace {

constexpr Seconds RewardedTimeout = 1s;

template <class Callback, class... Args>
void RunIfSet(const Callback& callback, const Args&... args) {
    if (callback)
        callback(args...);
}

} // namespace

void AdvertisingController::TryShowAdsPoint(AdsReason reason, AdsCallbacks callbacks) {
    // A call without this callback leaves the stored one alone, so it cannot wipe one that is
    // still waiting.
    if (callbacks.OnInterstitialClosed)
        m_OnInterstitialClosed = std::move(callbacks.OnInterstitialClosed);

    // A copy, since a callback may reload the table. A moment that the table lacks is an inactive one.
    AdsPoint point = GetAdsPoint(reason) ? *GetAdsPoint(reason) : AdsPoint();
    // No ad stands in the way, so the caller gets everything at once. For a moment missing from
    // the table, the reward passed on is empty.
    if (!point.Active) {
        RunIfSet(callbacks.OnComplete);
        RunInterstitialClosed();
        RunIfSet(callbacks.OnRewarded, point.Reward);
    } else if (point.Type != AdsType::Rewarded && point.Type != AdsType::Interstitial) {
        m_Tracking.TrackAdsLoadFailed(point.Type, AdsLoadReason::ShowFail, "Non expected ads Type");
        RunIfSet(callbacks.OnAdsFailed);
        RunIfSet(callbacks.OnComplete);
        RunInterstitialClosed();
    } else if (point.Type == AdsType::Rewarded && !CheckCanShowRewarded() && point.WaitAdsLoad &&
               CheckCanShowInterstitial(point)) {
        // An interstitial stands in, and goes on doing so until the table is next loaded. The moment completes once
        // its show has been asked for, as a rewarded one does, so that a reward of nothing still frees its button.
        m_AdsPoints[reason].Type = point.Type = AdsType::Interstitial;
        // The failure callback would have no use: this case needs ads enabled and an interstitial
        // ready.
        ShowAdsPoint(point, {}, callbacks.OnComplete, callbacks.OnRewarded);
    } else {
        ShowAdsPoint(point, callbacks.OnAdsFailed, callbacks.OnComplete, callbacks.OnRewarded);
    }
}

void AdvertisingController::ShowAdsPoint(const AdsPoint& point, const Action& onFailed, const Action& onShown,
                                         RewardHandler onRewarded) {
    m_AdsData.SkipGameReturnAd = false;
    // Holds its own copy of the reward, as a rewarded ad may be confirmed after this call has
    // returned and the point is gone.
    const Action handOut = [onRewarded = std::move(onRewarded), reward = point.Reward] {
        RunIfSet(onRewarded, reward);
    };
    if (point.Type == AdsType::Rewarded) {
        ShowRewarded(point.Reason, onFailed, handOut);
        RunIfSet(onShown);
        // The close of a rewarded ad does not run this callback, so it is run here, without
        // waiting for the ad.
        RunInterstitialClosed();
    } else {
        ShowInterstitials(point, onFailed);
        RunIfSet(onShown);
        // Paid even if the interstitial was held back, for instance by its cool-down.
        handOut();
    }
}

bool AdvertisingController::CheckCanShowInterstitial(const AdsPoint& point) const {
    // With a TimeOut of 60 and the last ad asked for at 10:00:00, a moment at 10:00:30 is refused.
    // Rewarded ads write the same time, so they hold interstitials back too.
    return (!m_AdsEnabled || IsInterstitialReady()) &&
           ad_times::HasElapsed(Seconds(point.TimeOut), m_UserData.LastAdsDateTime, Clock::Instance().LocalNow());
}

bool AdvertisingController::CheckCanShowRewarded() const {
    return !m_AdsEnabled || (CheckRewardedTimeout() && IsRewardedLoaded());
}

bool AdvertisingController::CheckRewardedTimeout() const {
    const auto lastClose = Preferences::Instance().GetString(ad_times::RewardedTimeKey);
    return ad_times::HasElapsed(RewardedTimeout, lastClose, Clock::Instance().UtcNow());
}

bool AdvertisingController::IsRewardedLoaded() const {
    return m_Manager.Inited() && m_Manager.IsPlacementExist(RewardedPlacement) && IsRewardReady();
}

void AdvertisingController::ShowInterstitials(const AdsPoint& point, const Action& onFailed) {
    if (!IsInterstitialReady())
        RunIfSet(onFailed);
    m_AdsData.FocusFromAds = true;

    const bool sessionHasAds = !m_UserData.FirstSession || m_RemoteSettings.FirstSessionAdsEnabled;
    if (!sessionHasAds || !m_AdsEnabled || !CheckCanShowInterstitial(point)) {
        // No ad means no dismissed event, so the callback has to be run here.
        RunInterstitialClosed();
        m_Logger.Information("Fake Show Interstitial");
        return;
    }
    // The cool-down runs from the request, not from the close.
    m_UserData.LastAdsDateTime = ad_times::ToText(Clock::Instance().LocalNow());
    m_Interstitial.Reason = point.Reason;
    m_Tracking.TrackAdsShow(AdsType::Interstitial, point.Reason, "", "");
    m_Manager.ShowInterstitial(InterstitialPlacement);
}

void AdvertisingController::ShowRewarded(AdsReason reason, const Action& onFailed, Action success) {
    const bool canShow = CheckCanShowRewarded();
    if (!canShow || !IsRewardReady())
        RunIfSet(onFailed);
    if (!canShow)
        return;

    // Both fields are set before the show, so that its events find the reward of this ad and a
    // cleared flag.
    m_OnRewardedShown = std::move(success);
    m_RewardConfirm = false;
    if (!m_AdsEnabled) {
        m_Logger.Information("Fake Show Rewarded");
        m_Tracking.TrackAdsShown(AdsType::Rewarded, reason, "", CrossPromoProject::None);
        // A simulated show brings no events from the manager, so the reward is confirmed on the
        // spot.
        ConfirmReward();
        return;
    }
    m_UserData.LastAdsDateTime = ad_times::ToText(Clock::Instance().LocalNow());
    m_Rewarded.Reason = reason;
    m_Manager.ShowRewarded(RewardedPlacement);
    m_Tracking.TrackAdsShow(AdsType::Rewarded, reason, "", "");
    m_AdsData.FocusFromAds = true;
}

void AdvertisingController::RunInterstitialClosed() {
    // The field is emptied before the callback runs, so a callback that starts another moment can
    // store a new one without losing it.
    RunIfSet(std::exchange(m_OnInterstitialClosed, nullptr));
}

void AdvertisingController::ConfirmReward() {
    if (const auto handOut = std::exchange(m_OnRewardedShown, nullptr)) {
        m_RewardConfirm = true;
        handOut();
    }
}

} // namespace tavrin::cindra
