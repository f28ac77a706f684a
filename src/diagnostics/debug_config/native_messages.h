#pragma once

#include "diagnostics/debug_config/debug_config_item.h"

#include <vector>

// The JSON forms of the bridge's requests and of its answer.
namespace tavrin::pelk {

struct NativeDebugConfigItemDto {
    static NativeDebugConfigItemDto From(const DebugConfigItem& item);

    /// Throws std::invalid_argument for an unknown type, or a value that is not of its type.
    DebugConfigItem ToDebugConfigItem() const;

    std::string key;
    std::string type;
    std::string value;
};

struct NativeQueryRequest {
    std::string ToDtoJson() const;

    std::vector<std::string> Keys;
};

using NativeRemoveRequest = NativeQueryRequest;

struct NativeSetRequest {
    std::string ToDtoJson() const;

    std::vector<DebugConfigItem> ConfigItems;
};

struct NativeQueryResponse {
    static NativeQueryResponse FromDtoJson(std::string_view json);

    std::vector<DebugConfigItem> DebugConfigItems;
};

} // namespace tavrin::pelk
