#pragma once

#include "engine/task.h"

#include <map>

namespace tavrin::sdk {

struct BidRequest {
    enum class Kind { Banner, Video };

    Kind Type = Kind::Banner;
    int Width = 0;
    int Height = 0;
    std::string SlotId;
    std::map<std::string, std::string> CustomTargets{};
};

struct BidAnswer {
    bool IsSuccess = false;
    std::string Payload; ///< The response or the error, which only the mediation SDK reads.
};

/// The header-bidding SDK.
class IAdBidding {
public:
    virtual ~IAdBidding() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void UseGeoLocation(bool use) = 0;
    virtual void SetMediatingNetwork(const std::string& network) = 0;

    /// Stopping the task stops the fetching.
    virtual Task<BidAnswer> LoadAd(BidRequest request) = 0;
};

} // namespace tavrin::sdk
