#pragma once

#include "diagnostics/debug_config/debug_config_item.h"
#include "engine/task.h"

#include <vector>

namespace tavrin::pelk {

/// Where the debug configuration is kept on the device. Every operation may raise.
class INativeDebugConfigStorage {
public:
    virtual ~INativeDebugConfigStorage() = default;

    virtual bool IsAvailable() = 0;
    /// The items found among `keys`.
    virtual Task<std::vector<DebugConfigItem>> QueryAsync(std::vector<std::string> keys) = 0;
    virtual void Set(const std::vector<DebugConfigItem>& items) = 0;
    virtual void Remove(const std::vector<std::string>& keys) = 0;
    virtual void Clear() = 0;
};

} // namespace tavrin::pelk
