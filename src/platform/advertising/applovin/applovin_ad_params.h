/*
 * Gives the mediation SDK's ad and error data the network-neutral base types, so that both can
 * travel in an AdInfo and be written as JSON through a virtual call.
 */
#pragma once

#include "platform/advertising/ad_types.h"
#include "sdk/ad_network/i_ad_mediation.h"

namespace tavrin::pelk {

struct ApplovinAdParams final : AdParams, sdk::MediatedAd {
    explicit ApplovinAdParams(const MediatedAd& ad) : MediatedAd(ad) {}
    std::string ToJson() const override;
};

struct ApplovinAdErrorParams final : AdErrorParams, sdk::MediationError {
    explicit ApplovinAdErrorParams(const MediationError& error) : MediationError(error) {}
    std::string ToJson() const override;
};

} // namespace tavrin::pelk
