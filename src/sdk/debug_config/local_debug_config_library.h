#pragma once

#include "sdk/debug_config/i_debug_config_library.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace tavrin::sdk {

/// Keeps the values as one JSON object in "debug-config.json", next to the settings file, for editing by hand.
/// Only `Clear` overwrites a file that does not parse. The setting "debugConfig.available" switches the store off.
///
/// A query is answered before it returns, so that start-up knows the overrides from its first step.
class LocalDebugConfigLibrary final : public IDebugConfigLibrary {
public:
    LocalDebugConfigLibrary();

    const std::filesystem::path& File() const { return m_File; }

    bool IsAvailable() override;
    void Query(const std::vector<std::string>& keys, QueryProxy proxy) override;
    void Set(const std::vector<Item>& items) override;
    void Remove(const std::vector<std::string>& keys) override;
    void Clear() override;

private:
    nlohmann::ordered_json Read() const;
    void Edit(const std::function<void(nlohmann::ordered_json&)>& change) const;

    std::filesystem::path m_File;
};

} // namespace tavrin::sdk
