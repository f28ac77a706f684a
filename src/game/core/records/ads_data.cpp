/*
 * Writes the ad record as text lines and reads it back, leaving out the last described field,
 * SkipGameReturnAd.
 */
#include "game/core/records/ads_data.h"

#include "game/core/records/record_format.h"

namespace tavrin::cindra {

std::vector<std::string> AdsData::Save() const {
    return record_format::SaveFields<1>(*this);
}

void AdsData::Load(std::span<const std::string> lines) {
    record_format::LoadFields(*this, lines);
}

} // namespace tavrin::cindra
