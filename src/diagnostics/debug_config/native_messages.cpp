/*
 * Translates between debug config items and the bridge's JSON, where a value travels as text
 * beside the name of its type. Outgoing items pass through NativeDebugConfigItemDto::From and
 * incoming ones through ToDebugConfigItem, which parses the text by that type. Text that does not
 * fit raises, so FromDtoJson yields the whole list or nothing.
 */
#include "diagnostics/debug_config/native_messages.h"

#include "engine/text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace tavrin::pelk {
namespace {

using Json = nlohmann::ordered_json;

struct ValueText {
    // Without this overload, fmt would write the words in lower case.
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

bool ParseBool(const std::string& text) {
    // Case and outer spaces do not matter: " TRUE " is accepted, while "1" raises.
    const auto word = ToQString(text).trimmed().toLower();
    if (word != "true" && word != "false")
        throw std::invalid_argument(fmt::format("'{}' is not a boolean", text));
    return word == "true";
}

template <class Number>
Number ParseNumber(const std::string& text) {
    Number number{};
    const char* last = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "12x", or "1.5" read as an int. A leading space or plus sign raises too, as does a number
    // out of range.
    if (const auto [end, error] = std::from_chars(text.data(), last, number); error != std::errc() || end != last)
        throw std::invalid_argument(fmt::format("'{}' is not a number of its type", text));
    return number;
}

} // namespace

NativeDebugConfigItemDto NativeDebugConfigItemDto::From(const DebugConfigItem& item) {
    return {item.Key, ToName(item.Type()), std::visit(ValueText(), item.Value)};
}

DebugConfigItem NativeDebugConfigItemDto::ToDebugConfigItem() const {
    switch (ParseDebugConfigItemType(type)) {
    case DebugConfigItemType::Bool: return {key, ParseBool(value)};
    case DebugConfigItemType::Int: return {key, ParseNumber<int>(value)};
    case DebugConfigItemType::Float: return {key, ParseNumber<float>(value)};
    case DebugConfigItemType::String: break;
    }
    return {key, value};
}

std::string NativeQueryRequest::ToDtoJson() const {
    // The keys a and b give {"keys":["a","b"]}.
    return Json{{"keys", Keys}}.dump();
}

std::string NativeSetRequest::ToDtoJson() const {
    auto items = Json::array();
    for (const auto& item : ConfigItems) {
        const auto dto = NativeDebugConfigItemDto::From(item);
        items.push_back({{"key", dto.key}, {"type", dto.type}, {"value", dto.value}});
    }
    return Json{{"items", items}}.dump();
}

NativeQueryResponse NativeQueryResponse::FromDtoJson(std::string_view json) {
    NativeQueryResponse response;
    // An answer without "items" gives an empty response. Values must be JSON strings even for
    // numbers: "5" is read, a bare 5 raises.
    for (const auto& item : Json::parse(json).value("items", Json::array())) {
        const NativeDebugConfigItemDto dto{item.value("key", ""), item.value("type", ""), item.value("value", "")};
        response.DebugConfigItems.push_back(dto.ToDebugConfigItem());
    }
    return response;
}

} // namespace tavrin::pelk
