/*
 * Turns calls that name a placement into calls on the adapter that name an ad unit, and answers
 * loads and full-screen shows with a request that the caller can match to later events. Init fills
 * the placement list, but ad calls pass through only once the adapter has reported that it is
 * ready. A load records an id for its placement, the event handlers add the loaded ad unit to
 * m_Advertising, and a full-screen show takes a record out again. Interstitial loads go through
 * the retry controller, while banner and rewarded loads go straight to the adapter.
 */
#include "platform/advertising/advertising_manager.h"

#include "engine/random.h"
#include "platform/advertising/i_advertising_adapter.h"
#include "platform/advertising/i_advertising_retry_controller.h"

#include <fmt/format.h>

namespace tavrin::pelk {

AdvertisingManager::AdvertisingManager(IAdvertisingAdapter& advertisingAdapter,
                                       IAdvertisingRetryController& retryController)
    : m_Adapter(advertisingAdapter), m_RetryController(retryController) {
    // Connected here rather than in Init, so that the ready event that Init leads to finds its
    // receiver in place.
    Subscribe();
}

std::string AdvertisingManager::AdsSource() const {
    return m_Adapter.AdsSource();
}

// Both checks come before any change, so an exception leaves the placement list as it was. The
// call does not make the manager ready: m_Inited turns true only when the adapter emits OnInit.
void AdvertisingManager::Init(const AdvertisingConfig& config) {
    m_Logger.Information("Init");
    if (config.Networks.empty())
        throw std::invalid_argument("No networks enabled (Parameter 'config')");
    if (config.Placements.empty())
        throw std::invalid_argument("No placements enabled (Parameter 'config')");
    m_Logger.Information("Activate networks: {Networks}", fmt::to_string(fmt::join(config.Networks, ",")));

    for (const auto& placement : config.Placements) {
        const auto earlier = std::ranges::find(m_Placements, placement.Id, &PlacementInfo::Id);
        // A repeated id overwrites the earlier entry in place, so the last one wins and the list
        // keeps one entry per id. Adding an entry can move the list's storage, which invalidates
        // pointers from Find.
        auto& entry = earlier != m_Placements.end() ? *earlier : m_Placements.emplace_back();
        entry = {placement.Id, placement.AdUnit, !placement.FallbackPlacementId.empty(), placement.FallbackPlacementId};
    }
    m_Adapter.Init(config);
}

std::optional<PlacementInfo> AdvertisingManager::GetPlacementInfo(const std::string& placement) const {
    const auto* info = Find(placement);
    return info ? std::optional(*info) : std::nullopt;
}

bool AdvertisingManager::IsAdvertisingExist(const std::string& placement) const {
    const auto* info = Find(placement);
    // The loaded state belongs to the ad unit, so placements that share a unit share this answer.
    return info && std::ranges::find(m_Advertising, info->AdUnit) != m_Advertising.end();
}

AdRequest AdvertisingManager::LoadBanner(const std::string& placement, BannerPosition position, BannerSize size) {
    // The id is recorded before the adapter is called, so an event raised during that call already
    // gets it. A load that is turned down still returns a request with a new id.
    auto request = NewRequest(placement);
    if (const auto* info = FindUsable(placement))
        m_Adapter.LoadBanner(info->AdUnit, position, size);
    return request;
}

void AdvertisingManager::ShowBanner(const std::string& placement) {
    if (const auto* info = FindLoadedBanner(placement))
        m_Adapter.ShowBanner(info->AdUnit);
}

void AdvertisingManager::HideBanner(const std::string& placement) {
    if (const auto* info = FindLoadedBanner(placement))
        m_Adapter.HideBanner(info->AdUnit);
}

void AdvertisingManager::DestroyBanner(const std::string& placement) {
    if (const auto* info = FindLoadedBanner(placement)) {
        Forget(info->AdUnit);
        m_Adapter.DestroyBanner(info->AdUnit);
    }
}

AdRequest AdvertisingManager::LoadInterstitial(const std::string& placement, const AdTargeting& targeting) {
    auto request = NewRequest(placement);
    // The operation is kept for retries, so it holds copies of the ad unit and the targeting
    // instead of the pointer into the list. Retries call the adapter directly and therefore keep
    // the request id.
    if (const auto* info = FindLoadable(placement))
        m_RetryController.StartOperation(
            placement, [this, adUnit = info->AdUnit, targeting] { m_Adapter.LoadInterstitial(adUnit, targeting); });
    return request;
}

AdRequest AdvertisingManager::ShowInterstitial(const std::string& placement) {
    return Show(placement, AdvertisingFormat::Interstitial, false);
}

AdRequest AdvertisingManager::LoadRewarded(const std::string& placement, const AdTargeting& targeting) {
    auto request = NewRequest(placement);
    if (const auto* info = FindLoadable(placement))
        m_Adapter.LoadRewarded(info->AdUnit, targeting);
    return request;
}

AdRequest AdvertisingManager::ShowRewarded(const std::string& placement) {
    return Show(placement, AdvertisingFormat::Rewarded, false);
}

void AdvertisingManager::SetCcpaOptions(bool enable) {
    m_Adapter.SetCcpaOptions(enable);
}

void AdvertisingManager::ShowSDKsDebugger() {
    m_Adapter.ShowSDKsDebugger();
}

const PlacementInfo* AdvertisingManager::Find(const std::string& placement) const {
    const auto found = std::ranges::find(m_Placements, placement, &PlacementInfo::Id);
    return found != m_Placements.end() ? &*found : nullptr;
}

bool AdvertisingManager::HasFallback(const PlacementInfo& info) const {
    return info.IsFallbackPlacementEnabled && IsPlacementExist(info.FallbackPlacementId);
}

AdRequest AdvertisingManager::NewRequest(const std::string& placement) {
    return {.OriginalRequestId = m_PlacementRequestIds[placement] = NewGuid(), .OriginalPlacement = placement};
}

// Shows the loaded ad or, failing that, tries the fallback placement in the other format. For
// example, rewarded placement r has nothing loaded and names i, whose interstitial is loaded: the
// result keeps r as the original placement, has i as the fallback placement and IsFallback true,
// and IsFailed stays false. If i has nothing loaded either, the nested call fails and its IsFailed
// is copied to the result.
AdRequest AdvertisingManager::Show(const std::string& placement, AdvertisingFormat format, bool isFallback) {
    using enum AdvertisingFormat;

    AdRequest request{.OriginalPlacement = placement};
    const auto* info = FindUsable(placement);
    if (!info)
        return request;

    request.OriginalRequestId = m_PlacementRequestIds[placement];
    if (CheckLoaded(placement)) {
        // Removed before the show, so a receiver that reacts during the call can already start the
        // next load.
        Forget(info->AdUnit);
        format == Rewarded ? m_Adapter.ShowRewarded(info->AdUnit) : m_Adapter.ShowInterstitial(info->AdUnit);
    } else if (HasFallback(*info) && !isFallback) {
        // The list entry holds no format, so the fallback is taken to be of the opposite kind. The
        // nested call passes true, which ends the search after one step even when two placements
        // name each other.
        const auto otherFormat = format == Rewarded ? Interstitial : Rewarded;
        request.SetFallbackAdRequest(Show(info->FallbackPlacementId, otherFormat, true));
    } else {
        request.SetFail();
    }
    return request;
}

void AdvertisingManager::Forget(const std::string& adUnit) {
    if (const auto first = std::ranges::find(m_Advertising, adUnit); first != m_Advertising.end())
        m_Advertising.erase(first);
}

const PlacementInfo* AdvertisingManager::FindUsable(const std::string& placement) const {
    if (!m_Inited) {
        m_Logger.Information("No inited");
        return nullptr;
    }
    const auto* info = Find(placement);
    if (!info)
        m_Logger.Information("Placement {Placement} no configured", placement);
    return info;
}

// Turns down a load while the ad unit already has an ad. Banner loads skip this check and use
// FindUsable.
const PlacementInfo* AdvertisingManager::FindLoadable(const std::string& placement) const {
    if (!IsAdvertisingExist(placement))
        return FindUsable(placement);
    m_Logger.Information("Advertising for {Placement} already exist", placement);
    return nullptr;
}

// Before initialization this answers null without logging, because FindUsable is not reached.
const PlacementInfo* AdvertisingManager::FindLoadedBanner(const std::string& placement) const {
    const auto* info = m_Inited ? FindUsable(placement) : nullptr;
    return info && CheckLoaded(placement) ? info : nullptr;
}

bool AdvertisingManager::CheckLoaded(const std::string& placement) const {
    const bool isLoaded = IsAdvertisingExist(placement);
    if (!isLoaded)
        m_Logger.Information("Advertising for {Placement} no exist", placement);
    return isLoaded;
}

} // namespace tavrin::pelk
