#pragma once

#include "diagnostics/debug_config/i_native_debug_config_storage.h"
#include "sdk/debug_config/i_debug_config_library.h"

namespace tavrin::pelk {

/// The bridge to the store that our apps share on a device.
class AndroidNativeDebugConfigStorage final : public INativeDebugConfigStorage {
public:
    explicit AndroidNativeDebugConfigStorage(sdk::IDebugConfigLibrary& library) : m_Library(library) {}

    bool IsAvailable() override { return m_Library.IsAvailable(); }
    /// One value of an unknown kind fails the whole query.
    Task<std::vector<DebugConfigItem>> QueryAsync(std::vector<std::string> keys) override;
    void Set(const std::vector<DebugConfigItem>& items) override;
    void Remove(const std::vector<std::string>& keys) override { m_Library.Remove(keys); }
    void Clear() override { m_Library.Clear(); }

private:
    sdk::IDebugConfigLibrary& m_Library;
};

} // namespace tavrin::pelk
