/*
 * Builds, joins and prints the parameters of events. Text, Integer, Double and Flag make single
 * parameters, and the plus operator joins lists of them in order. Readable writes a list for the
 * log by way of ValueText, and the remaining functions derive parameter texts from item and
 * creative names.
 */
#include "analytics/catalogue/event_parameters.h"

#include "engine/text.h"

#include <fmt/format.h>

namespace tavrin::cindra::tracking {
namespace {

// A parameter without a value is written as empty text. The overload for it is needed because
// std::monostate cannot be formatted as the other alternatives are.
struct ToText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

} // namespace

// A missing value gives a parameter that has a name but no value, which is not the same as one
// holding an empty text, though both look alike in the log.
Parameter Text(std::string name, std::optional<std::string_view> value) {
    return {std::move(name), value ? Parameter::Variant(std::string(*value)) : Parameter::Variant()};
}

Parameter Integer(std::string name, std::int64_t value) {
    return {std::move(name), value};
}

Parameter Double(std::string name, double value) {
    return {std::move(name), value};
}

Parameter Flag(std::string name, bool value) {
    return Text(std::move(name), value ? "True" : "False");
}

// The first list is taken by value and extended, so a temporary is reused without a copy.
// Duplicate names are not merged.
Parameters operator+(Parameters first, const Parameters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string ValueText(const Parameter& parameter) {
    return std::visit(ToText(), parameter.Value);
}

std::string Readable(std::span<const Parameter> parameters, std::string_view separator) {
    std::string text;
    // The separator is left out only before the first pair, since the text is never empty after
    // it.
    for (const auto& parameter : parameters)
        text += fmt::format("{}{} : {}", text.empty() ? "" : separator, parameter.Name, ValueText(parameter));
    return text;
}

std::string Lower(std::string_view text) {
    return ToQString(text).toLower().toStdString();
}

std::string SkinId(std::string_view itemName) {
    const auto underscore = itemName.find('_');
    if (underscore == std::string_view::npos)
        return "0";
    const auto rest = itemName.substr(underscore + 1);
    // Only the part between the first two underscores counts: "background_4_dark" gives "4", and
    // "background_" gives an empty text.
    return std::string(rest.substr(0, rest.find('_')));
}

std::string ExtractCrossPromoProjectName(std::string_view creativeId) {
    // Cuts at the last dot, so "Lettrabo.v2.banner" gives "lettrabo.v2". Without a dot the whole
    // name is kept.
    return Lower(creativeId.substr(0, creativeId.rfind('.')));
}

} // namespace tavrin::cindra::tracking
