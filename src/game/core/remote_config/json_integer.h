#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <string_view>

namespace tavrin::cindra {

/// The number under `key` of a JSON object, or 0 when the object lacks the key. Raises unless it is a whole number
/// from `min` that an int holds, for a cast would make a wrong number of 1e12 or 2.5 and the text would seem to read.
int ReadInt(const nlohmann::json& object, std::string_view key, int min = std::numeric_limits<int>::min());

} // namespace tavrin::cindra
