#pragma once

#include "diagnostics/debug_config/definition_builders.h"
#include "diagnostics/debug_config/i_native_debug_config_storage.h"
#include "platform/core/logging/log_manager.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace tavrin::pelk {

/// Testers' overrides by key. It knows only the keys fetched so far, and writes changes only on `Apply`.
/// A key that holds another type than the one asked for gives the fallback.
class DebugConfigStorage : public QObject {
    Q_OBJECT

public:
    static constexpr char AppsDebugConfigDefinitionKey[] = "debug_config_storage.app_debug_config_data";
    static std::string AppDebugConfigDefinitionKeyKey(const std::string& appId);

    explicit DebugConfigStorage(INativeDebugConfigStorage& native) : m_Native(native) {}

    bool IsAvailable() const;
    Task<> FetchAsync(std::vector<std::string> keys);

    bool HasKey(const std::string& key) const { return m_Items.contains(key); }
    std::string GetString(const std::string& key, std::string fallback = {}) const { return Get(key, fallback); }
    bool GetBool(const std::string& key, bool fallback = false) const { return Get(key, fallback); }
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }

    void SetString(const std::string& key, std::string value) { Set({key, std::move(value)}); }
    void SetBool(const std::string& key, bool value) { Set({key, value}); }
    void SetInt(const std::string& key, int value) { Set({key, value}); }
    void SetFloat(const std::string& key, float value) { Set({key, value}); }
    void Remove(const std::string& key);

    /// Raises when the device's store does; what was not written stays pending.
    void Apply();
    void Clear();

    /// A record that is kept as JSON text.
    template <class T>
    std::optional<T> GetData(const std::string& key, std::optional<T> fallback = std::nullopt) const {
        try {
            return HasKey(key) ? nlohmann::ordered_json::parse(GetString(key)).get<T>() : fallback;
        } catch (const std::exception& error) {
            m_Logger.Error(error, "Failed to get data for key '{Key}'", key);
            return fallback;
        }
    }

    template <class T>
    void SetData(const std::string& key, const T& value) {
        try {
            SetString(key, nlohmann::ordered_json(value).dump());
        } catch (const std::exception& error) {
            m_Logger.Error(error, "Failed to set data for key '{Key}'", key);
        }
    }

    /// Registers this app and the items that it understands, in the background. A failure is only logged.
    void DefineConfigForApp(const std::function<void(AppDebugConfigDefinitionBuilder&)>& builderDelegate);

    /// Fails when the stored list is unreadable, since a new one would drop the other apps.
    Task<AppsDebugConfigDefinition> GetAppsDebugConfigDefinitionAsync();
    void SetAppsDebugConfigDefinition(const AppsDebugConfigDefinition& definition);
    Task<std::optional<AppDebugConfigDefinition>> GetAppDebugConfigDefinitionAsync(std::string appId);
    void SetAppDebugConfigDefinition(const std::string& appId, const AppDebugConfigDefinition& definition);

signals:
    void OnFetched();

private:
    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = m_Items.find(key);
        const T* value = found == m_Items.end() ? nullptr : std::get_if<T>(&found->second.Value);
        return value ? *value : fallback;
    }

    void Set(DebugConfigItem item);
    bool IsAvailableTo(std::string_view action) const;
    Task<> RegisterApp(AppDebugConfigDefinition definition);

    INativeDebugConfigStorage& m_Native;
    std::map<std::string, DebugConfigItem> m_Items;
    std::set<std::string> m_ChangedKeys;
    std::set<std::string> m_RemovedKeys;
    Logger m_Logger = LogManager::ForChannel("DebugConfigStorage").ForContext(typeid(DebugConfigStorage));
};

} // namespace tavrin::pelk
