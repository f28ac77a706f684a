/*
 * Journals the bidding calls and answers bid requests from the settings instead of a network.
 * `LoadAd` records the request, waits a turn and then builds the answer.
 */
#include "sdk/ad_network/local_ad_bidding.h"

#include "engine/settings.h"
#include "engine/wait.h"

namespace tavrin::sdk {

void LocalAdBidding::Initialize(const std::string&) {
    m_Journal.Append({{"call", "Initialize"}});
}

void LocalAdBidding::UseGeoLocation(bool use) {
    m_Journal.Append({{"call", "UseGeoLocation"}, {"use", use}});
}

void LocalAdBidding::SetMediatingNetwork(const std::string& network) {
    m_Journal.Append({{"call", "SetMediatingNetwork"}, {"network", network}});
}

// The request is taken by value, so it outlives the wait. `failBids` is read after the wait, so a
// change made in between still counts. Slot "a" gives "bid for a" or "no bid for a".
Task<BidAnswer> LocalAdBidding::LoadAd(BidRequest request) {
    Record(request);
    co_await NextTurn();
    const bool fails = Settings::Instance().Get<bool>("ads", "failBids");
    co_return BidAnswer{!fails, (fails ? "no bid for " : "bid for ") + request.SlotId};
}

void LocalAdBidding::Record(const BidRequest& request) const {
    m_Journal.Append({{"call", "LoadAd"},
                      {"kind", request.Type == BidRequest::Kind::Banner ? "banner" : "video"},
                      {"width", request.Width},
                      {"height", request.Height},
                      {"slotId", request.SlotId},
                      {"targets", request.CustomTargets}});
}

} // namespace tavrin::sdk
