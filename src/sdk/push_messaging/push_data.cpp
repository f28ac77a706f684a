/*
 * Reads the string entries of a message's "data" object, answering malformed JSON with an empty
 * map rather than an exception.
 */
#include "sdk/push_messaging/push_data.h"

#include <nlohmann/json.hpp>

namespace tavrin::sdk {

std::map<std::string, std::string> PushDataOf(const std::string& message) {
    const auto parsed = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
    // A failed parse leaves a discarded value, and find on anything but an object gives end().
    const auto data = parsed.find("data");
    if (data == parsed.end() || !data->is_object())
        return {};

    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : data->items())
        if (value.is_string())
            texts.emplace(key, value.get<std::string>());
    return texts;
}

} // namespace tavrin::sdk
