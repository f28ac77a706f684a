#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tavrin::sdk {

struct AnalyticsParameter {
    /// `monostate` is a text parameter without a value.
    using Variant = std::variant<std::monostate, std::string, std::int64_t, double>;

    std::string Name;
    Variant Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

/// The analytics service.
class IAnalytics {
public:
    /// The service's own name for an ad that was paid for.
    static constexpr std::string_view EventAdImpression = "ad_impression";

    virtual ~IAnalytics() = default;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
};

} // namespace tavrin::sdk
