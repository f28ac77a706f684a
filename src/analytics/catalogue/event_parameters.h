#pragma once

#include "sdk/analytics/i_analytics.h"

#include <boost/describe/enum_to_string.hpp>

#include <optional>
#include <vector>

/// The pieces from which the catalogue builds its events.
namespace tavrin::cindra::tracking {

using Parameter = sdk::AnalyticsParameter;
using Parameters = std::vector<Parameter>;

Parameter Text(std::string name, std::optional<std::string_view> value);
Parameter Integer(std::string name, std::int64_t value);
Parameter Double(std::string name, double value);
/// As the text "True" or "False".
Parameter Flag(std::string name, bool value);

Parameters operator+(Parameters first, const Parameters& second);

std::string ValueText(const Parameter& parameter);
/// "name : value" pairs for the log.
std::string Readable(std::span<const Parameter> parameters, std::string_view separator = " , ");

/// A value without a name gives its number.
template <class Enum>
std::string NameOf(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}

std::string Lower(std::string_view text);

/// "4" for the theme item "background_4"; "0" for a name without an underscore.
std::string SkinId(std::string_view itemName);

/// "lettrabo" for the creative "Lettrabo.banner".
std::string ExtractCrossPromoProjectName(std::string_view creativeId);

} // namespace tavrin::cindra::tracking
