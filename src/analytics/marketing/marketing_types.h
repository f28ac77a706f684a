/*
 * Holds the plain data that passes between the game, MarketingManager and the adapters. A
 * MarketingConfig goes in at the start, MarketingEvent and MarketingConsentModel go in later, and
 * MarketingAttribution comes back.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::pelk {

enum class MarketingPlatform { None, Android, iOS, Amazon, WSA, Huawei, Samsung };
// The list is kept by hand: an enumerator added above but not here compiles, yet stays invisible
// to code that walks the description.
BOOST_DESCRIBE_ENUM(MarketingPlatform, None, Android, iOS, Amazon, WSA, Huawei, Samsung)

enum class MarketingAdvertisingSource { Unknown, MoPub, ApplovinMax };
BOOST_DESCRIBE_ENUM(MarketingAdvertisingSource, Unknown, MoPub, ApplovinMax)

/// Keys and values, in the order in which they are passed on.
using MarketingAttributes = std::vector<std::pair<std::string, std::string>>;

struct MarketingConfig {
    bool DevMode = false;
    // The platform's settings can also turn this on.
    bool ReadOaid = false;
    std::string FacebookAppId;
    MarketingPlatform Platform = MarketingPlatform::None;
    // Given to the adapter one by one before it is started, as are the partner attributes.
    MarketingAttributes Attributes;
    MarketingAttributes PartnerAttributes;
};

/// What brought the player to the game, in the attribution service's own words.
struct MarketingAttribution {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;

    // Compares all the fields, so a change in one of them makes two attributions differ.
    bool operator==(const MarketingAttribution&) const = default;
};

struct MarketingEvent {
    std::string Id; ///< The service's callback id.
    // Filled in by MarketingManager::TrackEvent, which overwrites a token set by the caller.
    std::string Token;
    std::string TransactionId;
    std::string Currency;
    // None means no revenue was given, which is distinct from 0.0.
    std::optional<double> Revenue;
    MarketingAttributes Attributes;
    MarketingAttributes PartnerAttributes;
};

// Each answer starts as false, so consent has to be set explicitly.
struct MarketingConsentModel {
    bool IsEea = false;
    bool IsAdPersonalizationEnabled = false;
    bool IsAdUserDataEnabled = false;
};

namespace MarketingConstants {
inline constexpr char ChanelName[] = "Marketing";
}

namespace MarketingCoreAttributeKeys {
inline constexpr char ClientInstallKey[] = "client_install_key";
inline constexpr char ProgressId[] = "progress_id";
inline constexpr char AndroidId[] = "android_id";
inline constexpr char WinUdid[] = "win_udid";
inline constexpr char DeviceType[] = "device_type";
} // namespace MarketingCoreAttributeKeys

} // namespace tavrin::pelk
