#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavrin::cindra {

/// The records come from files that a player may edit, so a count kept in them may already stand at any int. Adding
/// to it stops at the largest one instead of overflowing.
constexpr int SaturatingAdd(int count, int value) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

/// Adds to `count` in place and gives the new value, as `+=` would.
constexpr int& CountUp(int& count, int value = 1) {
    return count = SaturatingAdd(count, value);
}

} // namespace tavrin::cindra
