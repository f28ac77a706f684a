/*
 * Reads an int from a JSON object without silent narrowing: ReadInt finds the key and checks the
 * minimum, while ToInt converts the value or reports that it does not fit.
 */
#include "game/core/remote_config/json_integer.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tavrin::cindra {
namespace {

std::optional<int> ToInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;

    // Must come first, because is_number_integer is also true for unsigned values, and one above
    // the int64 range would wrap if read as signed.
    if (value.is_number_unsigned()) {
        if (const auto number = value.get<std::uint64_t>(); std::in_range<int>(number))
            return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        if (const auto number = value.get<std::int64_t>(); std::in_range<int>(number))
            return static_cast<int>(number);
    } else if (value.is_number_float()) {
        // Compared before the cast, since a cast of a number out of range is undefined.
        const double number = value.get<double>();
        // Accepts 3.0 as 3 but refuses 2.5 and 1e12.
        if (number >= Limits::min() && number <= Limits::max() && number == std::trunc(number))
            return static_cast<int>(number);
    }
    return std::nullopt;
}

} // namespace

int ReadInt(const nlohmann::json& object, std::string_view key, int min) {
    const auto found = object.find(key);
    // A missing key gives 0 even when `min` is greater.
    if (found == object.end())
        return 0;
    // A string or null under the key has no int either, so it raises like a number out of range.
    if (const auto number = ToInt(*found); number && *number >= min)
        return *number;
    throw std::out_of_range(fmt::format("\"{}\" is {}, not a whole number within range", key, found->dump()));
}

} // namespace tavrin::cindra
