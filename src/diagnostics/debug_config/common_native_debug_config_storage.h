#pragma once

#include "diagnostics/debug_config/i_native_debug_config_storage.h"

namespace tavrin::pelk {

/// Keeps each item as two preferences: its value under the key, and its type's name under "<key>.type".
class CommonNativeDebugConfigStorage final : public INativeDebugConfigStorage {
public:
    bool IsAvailable() override { return true; }
    Task<std::vector<DebugConfigItem>> QueryAsync(std::vector<std::string> keys) override;
    void Set(const std::vector<DebugConfigItem>& items) override;
    void Remove(const std::vector<std::string>& keys) override;
    /// Always raises: the items cannot be told from the other preferences.
    void Clear() override;
};

} // namespace tavrin::pelk
