/*
 * Translates mediation events into the signals of the adapter interface. Subscribe wires the
 * mediation object to the handlers, and the handlers choose the outgoing signal by ad format where
 * the formats have signals of their own. Small helpers build the payload: the ad's details, the
 * error if there is one, and the ad type for revenue. The handlers keep no state between events,
 * so they don't depend on the order in which events arrive.
 */
#include "engine/clock.h"
#include "platform/advertising/applovin/applovin_ad_params.h"
#include "platform/advertising/applovin/applovin_advertising_adapter.h"

namespace tavrin::pelk {
namespace {

using sdk::AdFormat;

// Keeps the mediation ad's details in AdParams, so that a listener that knows this SDK can read
// more than the ad unit.
AdInfo InfoOf(const sdk::MediatedAd& ad) {
    return {.AdUnit = ad.AdUnitIdentifier, .AdParams = std::make_shared<ApplovinAdParams>(ad)};
}

// Takes its own copy of the info, adds the error and returns it, so it can wrap a temporary in one
// expression.
AdInfo WithError(AdInfo info, const sdk::MediationError& error) {
    info.ErrorParams = std::make_shared<ApplovinAdErrorParams>(error);
    return info;
}

// With no default label, a compiler can warn when a new format is left out. Banner leaves the
// switch and shares the final return, which also gives the function a result for a value outside
// the enum.
AdType TypeOf(AdFormat format) {
    switch (format) {
    case AdFormat::MRec: return AdType::MRec;
    case AdFormat::Rewarded: return AdType::Rewarded;
    case AdFormat::Interstitial: return AdType::Interstitial;
    case AdFormat::Banner: break;
    }
    return AdType::Banner;
}

} // namespace

void ApplovinAdvertisingAdapter::Subscribe() {
    using From = sdk::IAdMediation;
    using To = ApplovinAdvertisingAdapter;

    // Connects signal to signal: the adapter's OnInit fires with no handler in between.
    connect(&m_Mediation, &From::OnSdkInitialized, this, &To::OnInit);
    connect(&m_Mediation, &From::OnAdLoaded, this, &To::HandleLoaded);
    connect(&m_Mediation, &From::OnAdLoadFailed, this, &To::HandleLoadFailed);
    connect(&m_Mediation, &From::OnAdDisplayed, this, &To::HandleDisplayed);
    connect(&m_Mediation, &From::OnAdDisplayFailed, this, &To::HandleDisplayFailed);
    connect(&m_Mediation, &From::OnAdClicked, this, &To::HandleClicked);
    connect(&m_Mediation, &From::OnAdRevenuePaid, this, &To::HandleRevenuePaid);
    connect(&m_Mediation, &From::OnAdReceivedReward, this, &To::HandleReward);
    connect(&m_Mediation, &From::OnAdHidden, this, &To::HandleHidden);
}

// The formats are named one by one, so an MRec ad matches no branch and emits nothing.
void ApplovinAdvertisingAdapter::HandleLoaded(const sdk::MediatedAd& ad) {
    if (ad.Format == AdFormat::Banner)
        emit OnBannerLoaded(InfoOf(ad), static_cast<float>(BannerHeight()));
    else if (ad.Format == AdFormat::Interstitial)
        emit OnInterstitialLoaded(InfoOf(ad));
    else if (ad.Format == AdFormat::Rewarded)
        emit OnRewardedLoaded(InfoOf(ad));
}

void ApplovinAdvertisingAdapter::HandleLoadFailed(AdFormat format, const std::string& adUnit,
                                                  const sdk::MediationError& error) {
    // A failed load brings no ad object, just the ad unit, so AdParams stays unset here.
    // HandleDisplayFailed does have the ad and fills in both.
    const auto info = WithError({.AdUnit = adUnit}, error);
    // Listeners get the code as text, so 204 becomes "204". The whole error travels in
    // ErrorParams.
    const auto code = std::to_string(error.Code);
    if (format == AdFormat::Banner)
        emit OnBannerLoadFailed(info, code);
    else if (format == AdFormat::Interstitial)
        emit OnInterstitialLoadFailed(info, code);
    else if (format == AdFormat::Rewarded)
        emit OnRewardedLoadFailed(info, code);
}

// A two-way choice: whatever isn't Rewarded is reported as an interstitial. HandleDisplayFailed
// and HandleHidden split in the same way.
void ApplovinAdvertisingAdapter::HandleDisplayed(const sdk::MediatedAd& ad) {
    if (ad.Format == AdFormat::Rewarded)
        emit OnRewardedShown(InfoOf(ad));
    else
        emit OnInterstitialShown(InfoOf(ad));
}

void ApplovinAdvertisingAdapter::HandleDisplayFailed(const sdk::MediatedAd& ad, const sdk::MediationError& error) {
    const auto info = WithError(InfoOf(ad), error);
    if (ad.Format == AdFormat::Rewarded)
        emit OnRewardedShowFailed(info, std::to_string(error.Code));
    else
        emit OnInterstitialShowFailed(info, std::to_string(error.Code));
}

void ApplovinAdvertisingAdapter::HandleClicked(const sdk::MediatedAd& ad) {
    if (ad.Format == AdFormat::Banner)
        emit OnBannerClicked(InfoOf(ad));
    else if (ad.Format == AdFormat::Interstitial)
        emit OnInterstitialClicked(InfoOf(ad));
    else if (ad.Format == AdFormat::Rewarded)
        emit OnRewardedClicked(InfoOf(ad));
}

// Revenue has one signal for all formats, so the format travels in the data, as TypeOf gives it.
// The time is the local time at which the event is handled here, not a time supplied by the SDK.
void ApplovinAdvertisingAdapter::HandleRevenuePaid(const sdk::MediatedAd& ad) {
    emit OnAdRevenueEarned(InfoOf(ad), {TypeOf(ad.Format), ad.Revenue, Clock::Instance().LocalNow()});
}

// The signal carries a float, so a whole amount such as 10 is sent as 10.0. The format isn't
// checked.
void ApplovinAdvertisingAdapter::HandleReward(const sdk::MediatedAd& ad, const std::string& label, int amount) {
    emit OnRewardedReceiveReward(InfoOf(ad), label, static_cast<float>(amount));
}

void ApplovinAdvertisingAdapter::HandleHidden(const sdk::MediatedAd& ad) {
    if (ad.Format == AdFormat::Rewarded)
        emit OnRewardedClosed(InfoOf(ad));
    else
        emit OnInterstitialDismissed(InfoOf(ad));
}

} // namespace tavrin::pelk
