/*
 * Turns analytics calls into journal entries. Event parameters and consent choices are first
 * gathered into JSON objects, with `ToJson` converting each parameter by the type its variant
 * holds.
 */
#include "sdk/analytics/local_analytics.h"

#include <boost/describe.hpp>

namespace tavrin::sdk {

using nlohmann::ordered_json;

// Stands in the namespace of the enum, outside the anonymous one, because Boost.Describe finds the
// description by argument-dependent lookup.
BOOST_DESCRIBE_ENUM(ConsentType, AdStorage, AnalyticsStorage, AdUserData, AdPersonalization)

namespace {

// Numbers keep their kind: the integer 3 is written as 3 and the double as 3.0. A parameter
// without a value becomes null.
struct ToJson {
    ordered_json operator()(std::monostate) const { return nullptr; }
    ordered_json operator()(const auto& value) const { return value; }
};

} // namespace

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // Starts as an object so that an event without parameters logs {} and not null. A repeated
    // name keeps its last value.
    auto values = ordered_json::object();
    for (const auto& parameter : parameters)
        values[parameter.Name] = std::visit(ToJson(), parameter.Value);
    m_Journal.Append({{"call", "LogEvent"}, {"name", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    m_Journal.Append({{"call", "SetUserProperty"}, {"name", name}, {"value", value}});
}

void LocalAnalytics::SetUserId(std::string_view userId) {
    m_Journal.Append({{"call", "SetUserId"}, {"userId", userId}});
}

void LocalAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    auto values = ordered_json::object();
    for (const auto& [type, status] : consent)
        values[boost::describe::enum_to_string(type, "")] = status == ConsentStatus::Granted ? "Granted" : "Denied";
    m_Journal.Append({{"call", "SetConsent"}, {"consent", std::move(values)}});
}

} // namespace tavrin::sdk
