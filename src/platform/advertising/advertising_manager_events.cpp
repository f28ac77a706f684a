/*
 * Receives the adapter's signals and turns them into the manager's own events. Relay finds the
 * placement for the ad unit and fills in the request id; from there a signal goes straight out, or
 * through a handler that also updates the loaded list, the retries or the ids. Handlers for loaded
 * and expired full-screen ads change that state before they emit, so receivers can act on it from
 * within the event. Banner handlers replace the request id after emitting, so the event still
 * carries the id of the load it reports.
 */
#include "engine/random.h"
#include "platform/advertising/advertising_manager.h"
#include "platform/advertising/i_advertising_adapter.h"
#include "platform/advertising/i_advertising_retry_controller.h"

namespace tavrin::pelk {

/// Hands an event of the adapter to a handler, or straight to one of our own events, with its placement and request.
template <class Handler, class... Rest>
void AdvertisingManager::Relay(void (IAdvertisingAdapter::*event)(const AdInfo&, Rest...), Handler handler) {
    // The info is taken by value so that the request id can be written into the copy. Passing this
    // as the context lets Qt drop the connection when the manager is destroyed.
    connect(&m_Adapter, event, this, [this, handler](AdInfo adInfo, Rest... rest) {
        // The first entry with the ad unit gets the event, also when several placements share the
        // unit.
        const auto info = std::ranges::find(m_Placements, adInfo.AdUnit, &PlacementInfo::AdUnit);
        if (info == m_Placements.end()) {
            m_Logger.Warning("No placement has the ad unit {AdUnit}", adInfo.AdUnit);
            return;
        }
        // A copy, because a receiver may call Init again, which can move the list's entries.
        const std::string placement = info->Id;
        adInfo.RequestId = m_PlacementRequestIds[placement];
        (this->*handler)(placement, adInfo, rest...);
    });
}

void AdvertisingManager::Subscribe() {
    using From = IAdvertisingAdapter;
    using To = AdvertisingManager;

    connect(&m_Adapter, &From::OnInit, this, [this] {
        // Set before the event, so that a receiver can load ads at once.
        m_Inited = true;
        emit OnInit();
    });

    Relay(&From::OnBannerLoaded, &To::HandleBannerLoaded);
    Relay(&From::OnBannerLoadFailed, &To::HandleBannerLoadFailed);
    Relay(&From::OnBannerClicked, &To::OnBannerClicked);

    Relay(&From::OnInterstitialLoaded, &To::HandleInterstitialLoaded);
    Relay(&From::OnInterstitialLoadFailed, &To::HandleInterstitialLoadFailed);
    Relay(&From::OnInterstitialShowFailed, &To::OnInterstitialShowFailed);
    Relay(&From::OnInterstitialExpired, &To::HandleInterstitialExpired);
    Relay(&From::OnInterstitialDismissed, &To::OnInterstitialDismissed);
    Relay(&From::OnInterstitialShown, &To::OnInterstitialShown);
    Relay(&From::OnInterstitialClicked, &To::OnInterstitialClicked);

    Relay(&From::OnRewardedLoaded, &To::HandleRewardedLoaded);
    Relay(&From::OnRewardedLoadFailed, &To::HandleRewardedLoadFailed);
    Relay(&From::OnRewardedExpired, &To::HandleRewardedExpired);
    Relay(&From::OnRewardedShown, &To::OnRewardedShown);
    Relay(&From::OnRewardedShowFailed, &To::OnRewardedShowFailed);
    Relay(&From::OnRewardedClosed, &To::OnRewardedClosed);
    Relay(&From::OnRewardedClicked, &To::OnRewardedClicked);
    Relay(&From::OnRewardedReceiveReward, &To::HandleReward);

    Relay(&From::OnAdvertisingImpressionTracked, &To::OnAdvertisingImpressionTracked);
    Relay(&From::OnAdRevenueEarned, &To::HandleRevenue);
}

void AdvertisingManager::HandleBannerLoaded(const std::string& placement, const AdInfo& adInfo, float height) {
    m_Advertising.push_back(adInfo.AdUnit);
    emit OnBannerLoaded(placement, adInfo, height);

    // A banner refreshes by itself, and the next one is a request of its own.
    m_CurrentBannerRequestId = NewGuid();
    // The exchange stores the new id and returns the old one. If load A succeeds, its event
    // carries A, then B is made: the placement and m_CurrentBannerRequestId hold B, and
    // m_PreviousBannerRequestId holds A. When the refresh loads, its event carries B, and the
    // current and previous ids become C and B.
    m_PreviousBannerRequestId = std::exchange(m_PlacementRequestIds[placement], m_CurrentBannerRequestId);
}

void AdvertisingManager::HandleBannerLoadFailed(const std::string& placement, const AdInfo& adInfo,
                                                const std::string& error) {
    emit OnBannerLoadFailed(placement, adInfo, error);
    // Changed after the event, so the failure carries the id of the failed load and the next
    // attempt gets its own.
    m_PlacementRequestIds[placement] = NewGuid();
}

void AdvertisingManager::HandleInterstitialLoaded(const std::string& placement, const AdInfo& adInfo) {
    m_Advertising.push_back(adInfo.AdUnit);
    // Must come before the event: a receiver may show this ad and load the next one at once, and
    // completing afterwards would drop that new operation.
    m_RetryController.CompleteOperation(placement);
    emit OnInterstitialLoaded(placement, adInfo);
}

// A failure stays silent while a retry is possible, and the retry keeps the request id. If the
// controller always allows another retry, receivers never hear of it.
void AdvertisingManager::HandleInterstitialLoadFailed(const std::string& placement, const AdInfo& adInfo,
                                                      const std::string& error) {
    if (m_RetryController.CheckCanRetryOperation(placement))
        m_RetryController.RetryOperation(placement);
    else
        emit OnInterstitialLoadFailed(placement, adInfo, error);
}

void AdvertisingManager::HandleInterstitialExpired(const std::string& placement, const AdInfo& adInfo) {
    // Forgotten first, because an interstitial load is turned down while the ad unit is still
    // listed.
    Forget(adInfo.AdUnit);
    emit OnInterstitialExpired(placement, adInfo);
}

void AdvertisingManager::HandleRewardedLoaded(const std::string& placement, const AdInfo& adInfo) {
    m_Advertising.push_back(adInfo.AdUnit);
    emit OnRewardedLoaded(placement, adInfo);
}

void AdvertisingManager::HandleRewardedLoadFailed(const std::string& placement, const AdInfo& adInfo,
                                                  const std::string& error) {
    emit OnRewardedLoadFailed(placement, adInfo, error);

    // Find cannot answer null here, since Relay took the placement from the list and entries are
    // never removed.
    const PlacementInfo info = *Find(placement);
    if (!HasFallback(info))
        return;
    // When the fallback placement has nothing loaded, it is loaded as an interstitial, under its
    // own request id and with retries.
    m_Logger.Information("Load ads for placement {Placement} by fallback placement {FallbackPlacement}", placement,
                         info.FallbackPlacementId);
    if (IsAdvertisingExist(info.FallbackPlacementId))
        emit OnRewardedLoadFailed(placement, adInfo, error);
    else
        LoadInterstitial(info.FallbackPlacementId);
}

void AdvertisingManager::HandleRewardedExpired(const std::string& placement, const AdInfo& adInfo) {
    Forget(adInfo.AdUnit);
    emit OnRewardedExpired(placement, adInfo);
}

// The label and the amount are dropped: receivers learn only that the reward is confirmed.
void AdvertisingManager::HandleReward(const std::string& placement, const AdInfo& adInfo, const std::string&, float) {
    emit OnRewardedConfirmed(placement, adInfo);
}

void AdvertisingManager::HandleRevenue(const std::string& placement, AdInfo adInfo,
                                       const AdUnitRevenueEarnedEventData& data) {
    // Relay has stamped the id of the next refresh, but the revenue belongs to the banner on
    // screen. With B current and A previous, B is turned back into A. Ids of other formats do not
    // match and pass unchanged.
    if (adInfo.RequestId == m_CurrentBannerRequestId && !m_PreviousBannerRequestId.empty())
        adInfo.RequestId = m_PreviousBannerRequestId;
    emit OnAdRevenueEarned(placement, adInfo, data);
}

} // namespace tavrin::pelk
