/*
 * Drives the mediation SDK for the manager and puts a bidder in front of it. Init must come before
 * the loads, because they take their slot ids from the settings it reads. A banner load, or a
 * full-screen load that finds its format's first-request flag set, waits for a bid, attaches the
 * answer to the ad unit and then asks the mediation for the ad. Other full-screen loads go to the
 * mediation directly. A bid that answers with a failure is attached too and does not stop the
 * load.
 */
#include "platform/advertising/applovin/applovin_advertising_adapter.h"

#include "platform/advertising/advertising_constants.h"

#include <fmt/format.h>

namespace tavrin::pelk {
namespace {

constexpr char AmazonPrivacyKey[] = "aps_privacy";

// Maps by index, so the array must keep the order of BannerPosition: BottomCenter is 5 and yields
// Positions[5]. A value outside 0 to 6, possible through a cast, raises an exception.
sdk::AdViewPosition ToViewPosition(BannerPosition bannerPosition) {
    using enum sdk::AdViewPosition;
    static constexpr std::array Positions{TopLeft,    TopCenter,    TopRight,   Centered,
                                          BottomLeft, BottomCenter, BottomRight};

    const auto index = static_cast<int>(bannerPosition);
    if (index < 0 || index >= std::ssize(Positions))
        throw std::out_of_range(fmt::format("bannerPosition is out of range: {}", index));
    return Positions[static_cast<std::size_t>(index)];
}

} // namespace

ApplovinAdvertisingAdapter::ApplovinAdvertisingAdapter(sdk::IAdMediation& mediation, sdk::IAdBidding& bidding)
    : m_Mediation(mediation), m_Bidding(bidding) {
    Subscribe();
}

void ApplovinAdvertisingAdapter::Init(const AdvertisingConfig& config) {
    // Checked first, so one placement without an ad unit stops the whole setup before either SDK
    // is touched.
    if (std::ranges::any_of(config.Placements, [](const auto& placement) { return placement.AdUnit.empty(); }))
        throw std::invalid_argument("Invalid config (Parameter 'config')");

    m_AmazonPublishingSettings = AmazonPublishingServicesSettings::LoadFromResources();
    m_Logger.Information("Initialize Amazon SDK with key {Key}", MaskKey(m_AmazonPublishingSettings.SdkKey));
    m_Bidding.Initialize(m_AmazonPublishingSettings.SdkKey);
    m_Bidding.UseGeoLocation(false);
    m_Bidding.SetMediatingNetwork("MAX");

    m_Mediation.SetVerboseLogging(true);
    m_Mediation.InitializeSdk();
}

void ApplovinAdvertisingAdapter::LoadBanner(const std::string& adUnit, BannerPosition position, BannerSize) {
    // Converted before the earlier bid is stopped, so a bad position raises without disturbing
    // that bid.
    const auto viewPosition = ToViewPosition(position);
    const bool isTablet = m_Mediation.IsTablet();
    const auto& settings = m_AmazonPublishingSettings;

    // One banner bid is kept at a time, so a new load stops the one before, even if that was for
    // another ad unit.
    m_BannerAdRequest.Stop();
    m_BannerAdRequest = RequestBid("banner", {sdk::BidRequest::Kind::Banner, isTablet ? 728 : 320, BannerHeight(),
                                              isTablet ? settings.BannerTabletSlotId : settings.BannerMobileSlotId});
    CreateBannerAfter(m_BannerAdRequest, adUnit, viewPosition);
}

void ApplovinAdvertisingAdapter::LoadInterstitial(const std::string& adUnit, const AdTargeting&) {
    // The exchange reads and clears the flag in one step, so later loads skip the bid, whatever
    // their ad unit and whether or not the first bid succeeded.
    if (std::exchange(m_IsFirstInterstitialRequest, false))
        LoadAfter(RequestVideoBid("interstitial", m_AmazonPublishingSettings.InterstitialSlotId),
                  sdk::AdFormat::Interstitial, adUnit);
    else
        m_Mediation.LoadAd(sdk::AdFormat::Interstitial, adUnit);
}

void ApplovinAdvertisingAdapter::ShowInterstitial(const std::string& adUnit) {
    m_Mediation.ShowAd(sdk::AdFormat::Interstitial, adUnit);
}

void ApplovinAdvertisingAdapter::LoadRewarded(const std::string& adUnit, const AdTargeting&) {
    // Rewarded ads have a flag of their own, so an earlier interstitial does not use up their bid.
    if (std::exchange(m_IsFirstRewardedVideoRequest, false))
        LoadAfter(RequestVideoBid("rewarded", m_AmazonPublishingSettings.RewardedSlotId), sdk::AdFormat::Rewarded,
                  adUnit);
    else
        m_Mediation.LoadAd(sdk::AdFormat::Rewarded, adUnit);
}

void ApplovinAdvertisingAdapter::ShowRewarded(const std::string& adUnit) {
    m_Mediation.ShowAd(sdk::AdFormat::Rewarded, adUnit);
}

void ApplovinAdvertisingAdapter::SetCcpaOptions(bool enable) {
    // RequestBid reads this while it builds a request, so a change reaches later bids only.
    m_AmazonCcpaStatus = enable ? "1YY" : "1YN";
    m_Mediation.SetDoNotSell(enable);
}

// Not a coroutine itself: it logs and calls the bidder before it returns, so the text behind name
// need not outlive the call.
Task<sdk::BidAnswer> ApplovinAdvertisingAdapter::RequestBid(std::string_view name, sdk::BidRequest request) {
    if (!m_AmazonCcpaStatus.empty())
        request.CustomTargets[AmazonPrivacyKey] = m_AmazonCcpaStatus;
    m_Logger.Information("Create Amazon {Format} with slotId '{SlotId}'", name, request.SlotId);
    return m_Bidding.LoadAd(std::move(request));
}

Task<sdk::BidAnswer> ApplovinAdvertisingAdapter::RequestVideoBid(std::string_view name, const std::string& slotId) {
    return RequestBid(name, {sdk::BidRequest::Kind::Video, 320, 480, slotId});
}

// The ad unit is passed by value because the caller's string may be gone when the bid answers. The
// adapter must still exist then, since the rest of the coroutine uses its members.
Task<> ApplovinAdvertisingAdapter::CreateBannerAfter(Task<sdk::BidAnswer> bid, std::string adUnit,
                                                     sdk::AdViewPosition position) {
    const auto answer = co_await bid;
    HandOver(adUnit, answer);
    m_Mediation.CreateBanner(adUnit, position);
    m_Mediation.SetBannerExtraParameter(adUnit, "adaptive_banner", "true");
    // The last 0 is the alpha, which makes the background fully transparent.
    m_Mediation.SetBannerBackgroundColor(adUnit, QColor(0, 0, 0, 0));
}

Task<> ApplovinAdvertisingAdapter::LoadAfter(Task<sdk::BidAnswer> bid, sdk::AdFormat format, std::string adUnit) {
    const auto answer = co_await bid;
    // Attached before the load starts, so that the load can take the bid into account.
    HandOver(adUnit, answer);
    m_Mediation.LoadAd(format, adUnit);
}

// Stores the payload under one of two keys, so the mediation can tell a bid from a failure.
void ApplovinAdvertisingAdapter::HandOver(const std::string& adUnit, const sdk::BidAnswer& answer) {
    const char* key = answer.IsSuccess ? "amazon_ad_response" : "amazon_ad_error";
    m_Mediation.SetLocalExtraParameter(adUnit, key, answer.Payload);
}

} // namespace tavrin::pelk
