#pragma once

#include "sdk/ad_network/i_ad_bidding.h"
#include "sdk/journal/journal.h"

namespace tavrin::sdk {

/// Answers every bid on the next turn: with an error while "ads.failBids" is set. Its journal is "ad-bidding".
class LocalAdBidding final : public QObject, public IAdBidding {
public:
    void Initialize(const std::string& appKey) override;
    void UseGeoLocation(bool use) override;
    void SetMediatingNetwork(const std::string& network) override;
    Task<BidAnswer> LoadAd(BidRequest request) override;

private:
    void Record(const BidRequest& request) const;

    Journal m_Journal{"ad-bidding"};
};

} // namespace tavrin::sdk
