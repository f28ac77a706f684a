#pragma once

#include <string>
#include <string_view>

namespace tavrin::pelk {

namespace AdvertisingConstants {
inline constexpr char ChanelName[] = "Advertising";
inline constexpr char AdapterChanelName[] = "Advertising.Adapter";
} // namespace AdvertisingConstants

/// Identifiers for a configuration's list of networks.
namespace AdvertisingNetworks {
inline constexpr char AdMob[] = "admob";
inline constexpr char FacebookAudienceNetwork[] = "fan";
inline constexpr char Vungle[] = "vungle";
} // namespace AdvertisingNetworks

/// A key as it may be logged or drawn: enough of a long one to tell it from another.
inline std::string MaskKey(std::string_view key) {
    return "****" + std::string(key.size() >= 16 ? key.substr(key.size() - 4) : "");
}

} // namespace tavrin::pelk
