#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavrin::pelk {

/// What a consent form has recorded under the Transparency and Consent Framework.
struct TcData {
    /// Purposes count from 1. One that the text does not reach has no consent.
    bool HasConsent(std::size_t purpose) const {
        return purpose - 1 < PurposeConsents.size() && PurposeConsents[purpose - 1] == '1';
    }

    std::string ToString() const;
    bool operator==(const TcData&) const = default;

    /// One character a purpose, "1" for yes.
    std::string PurposeConsents;
    std::string PurposeLegitimateInterests;
    std::int32_t CmpSdkId = 0;
    std::int32_t CmpSdkVersion = 0;
};

} // namespace tavrin::pelk

template <>
struct std::hash<tavrin::pelk::TcData> {
    std::size_t operator()(const tavrin::pelk::TcData& data) const { return hash<string>()(data.ToString()); }
};
