/*
 * Renders captured log values as message text or as JSON. Objects and sequences become JSON text
 * as soon as they are built, so both renderings return them unchanged, and only the simple values
 * are formatted when asked for.
 */
#include "platform/core/logging/log_value.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tavrin::pelk {

std::string JsonString(std::string_view text) {
    // By default dump throws on invalid UTF-8; the replace handler avoids that. The indent of -1
    // keeps the result on one line.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LogValue LogValue::Structure(std::string_view typeName, const std::vector<std::pair<std::string, LogValue>>& members) {
    std::vector<std::string> texts;
    // One more than the members, to leave room for "$type".
    texts.reserve(members.size() + 1);
    for (const auto& [name, value] : members)
        texts.push_back(JsonString(name) + ':' + value.ToJson());
    if (!typeName.empty())
        texts.push_back(R"("$type":)" + JsonString(typeName));

    LogValue structure;
    // Doubled braces are fmt's escape for single ones: the texts "a":1 and "b":true become
    // {"a":1,"b":true}.
    structure.m_Value = Json{fmt::format("{{{}}}", fmt::join(texts, ","))};
    return structure;
}

LogValue::Json LogValue::Sequence(const std::vector<LogValue>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const auto& item : items)
        texts.push_back(item.ToJson());
    return {fmt::format("[{}]", fmt::join(texts, ","))};
}

std::string LogValue::ToText() const {
    const auto print = []<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>)
            return "null";
        else if constexpr (std::same_as<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::same_as<T, Json>)
            return value.Text;
        else
            return fmt::to_string(value);
    };
    return std::visit(print, m_Value);
}

std::string LogValue::ToJson() const {
    // JSON has no infinity or NaN, so those are written as strings, for example "inf" in quotes.
    // Null, integers and ready-made JSON read the same in both forms and go through ToText.
    const auto print = [this]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::same_as<T, std::string>)
            return JsonString(value);
        else if constexpr (std::floating_point<T>)
            return std::isfinite(value) ? ToText() : JsonString(ToText());
        else
            return ToText();
    };
    return std::visit(print, m_Value);
}

} // namespace tavrin::pelk
