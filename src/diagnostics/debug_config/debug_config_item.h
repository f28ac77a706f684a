#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tavrin::pelk {

enum class DebugConfigItemType { String, Bool, Int, Float };

std::string ToName(DebugConfigItemType type);
/// Throws std::invalid_argument for any other name than those of the four types.
DebugConfigItemType ParseDebugConfigItemType(std::string_view name);

struct DebugConfigItem {
    DebugConfigItemType Type() const { return static_cast<DebugConfigItemType>(Value.index()); }
    bool operator==(const DebugConfigItem&) const = default;

    std::string Key;
    std::variant<std::string, bool, int, float> Value; ///< In the order of `DebugConfigItemType`.
};

/// Keys that all our apps read.
namespace DebugConfigSharedKeys {
inline constexpr char DeviceInventoryName[] = "debug_config_shared.device_inventory_name";
}

} // namespace tavrin::pelk
