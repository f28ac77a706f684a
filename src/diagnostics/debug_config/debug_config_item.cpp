/*
 * Converts item types to the names they are stored under and back, by position in one table.
 */
#include "diagnostics/debug_config/debug_config_item.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tavrin::pelk {
namespace {

// Must follow the order of DebugConfigItemType, whose values serve as indexes here: Int is 2, so
// it gives "Int".
constexpr std::array<std::string_view, 4> TypeNames{"String", "Bool", "Int", "Float"};

} // namespace

std::string ToName(DebugConfigItemType type) {
    return std::string(TypeNames.at(static_cast<std::size_t>(type)));
}

DebugConfigItemType ParseDebugConfigItemType(std::string_view name) {
    const auto* found = std::ranges::find(TypeNames, name);
    if (found == TypeNames.end())
        throw std::invalid_argument("Unknown type: " + std::string(name));
    return static_cast<DebugConfigItemType>(found - TypeNames.begin());
}

} // namespace tavrin::pelk
