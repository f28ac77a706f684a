/*
 * Caches fetched and edited items in m_Items and tracks unsaved edits in two key sets, which Apply
 * sends to the native store. Set and Remove keep a key in at most one of the sets, so the last
 * edit wins. Registering an app fetches the shared list, replaces this app's entry, then saves the
 * list and the app's own item definitions as JSON strings through the same cache and Apply.
 */
#include "diagnostics/debug_config/debug_config_storage.h"

#include "engine/app_info.h"

#include <fmt/format.h>

namespace tavrin::pelk {

std::string DebugConfigStorage::AppDebugConfigDefinitionKeyKey(const std::string& appId) {
    return "debug_config_storage.app_debug_config_definition." + appId;
}

bool DebugConfigStorage::IsAvailable() const {
    // A store that raises during the check counts as unavailable.
    try {
        return m_Native.IsAvailable();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Failed to check if debug config storage is available");
        return false;
    }
}

bool DebugConfigStorage::IsAvailableTo(std::string_view action) const {
    if (IsAvailable())
        return true;
    m_Logger.Error("Failed to {Action}, because debug config storage is not available, use IsAvailable to check if it "
                   "is available",
                   action);
    return false;
}

Task<> DebugConfigStorage::FetchAsync(std::vector<std::string> keys) {
    if (!IsAvailableTo("fetch debug config data"))
        co_return;
    const auto fetched = co_await m_Native.QueryAsync(keys);
    for (const auto& item : fetched)
        m_Items.insert_or_assign(item.Key, item);
    // Comes after the whole batch is cached, so handlers read the new values. It is not emitted
    // when the store is unavailable or the query raises.
    emit OnFetched();
}

void DebugConfigStorage::Set(DebugConfigItem item) {
    m_ChangedKeys.insert(item.Key);
    // A key that is set again after Remove must leave this set, or Apply would write it and then
    // delete it.
    m_RemovedKeys.erase(item.Key);
    auto& stored = m_Items[item.Key];
    // The move comes last, since the lines above still read item.Key.
    stored = std::move(item);
}

void DebugConfigStorage::Remove(const std::string& key) {
    if (m_Items.erase(key) == 0)
        return;
    m_RemovedKeys.insert(key);
    m_ChangedKeys.erase(key);
}

void DebugConfigStorage::Apply() {
    if (!m_ChangedKeys.empty()) {
        std::vector<DebugConfigItem> changed;
        changed.reserve(m_ChangedKeys.size());
        for (const auto& key : m_ChangedKeys)
            changed.push_back(m_Items.at(key));
        m_Native.Set(changed);
        // Reached only once the store has taken the items, so a raise from its Set leaves both key
        // sets pending for the next Apply.
        m_ChangedKeys.clear();
    }
    if (!m_RemovedKeys.empty()) {
        m_Native.Remove({m_RemovedKeys.begin(), m_RemovedKeys.end()});
        m_RemovedKeys.clear();
    }
}

void DebugConfigStorage::Clear() {
    if (!IsAvailableTo("clear all keys"))
        return;
    // The store goes first: if it raises, as CommonNativeDebugConfigStorage does, the cached items
    // and pending edits stay as they were.
    try {
        m_Native.Clear();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Failed to delete all keys");
        return;
    }
    m_Items.clear();
    m_ChangedKeys.clear();
    m_RemovedKeys.clear();
}

void DebugConfigStorage::DefineConfigForApp(
    const std::function<void(AppDebugConfigDefinitionBuilder&)>& builderDelegate) {
    if (!IsAvailableTo("add app config"))
        return;

    AppDebugConfigDefinitionBuilder builder;
    try {
        builderDelegate(builder);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Failed to add app config");
    }
    RegisterApp(builder.Build());
}

// Takes the definition by value, because the builder that it comes from is destroyed when
// DefineConfigForApp returns, while this may still be waiting for the fetch.
Task<> DebugConfigStorage::RegisterApp(AppDebugConfigDefinition definition) {
    const DebugConfigAppDefinition app{std::string(app_info::Name), std::string(app_info::Identifier),
                                       app_info::Version()};
    try {
        // Fetched again just before the rewrite, so that entries stored by other apps are carried
        // over.
        auto apps = co_await GetAppsDebugConfigDefinitionAsync();
        apps.DefineApp(app);
        SetAppsDebugConfigDefinition(apps);
        SetAppDebugConfigDefinition(app.Id, definition);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Failed to register the app's debug config");
    }
}

Task<AppsDebugConfigDefinition> DebugConfigStorage::GetAppsDebugConfigDefinitionAsync() {
    const std::vector<std::string> keys{AppsDebugConfigDefinitionKey};
    co_await FetchAsync(keys);
    if (!HasKey(AppsDebugConfigDefinitionKey))
        co_return AppsDebugConfigDefinition();

    const auto stored = GetData<AppsDebugConfigDefinition>(AppsDebugConfigDefinitionKey);
    // GetData logs a parse failure and returns nullopt. Raising here stops RegisterApp before it
    // overwrites the list.
    if (!stored)
        throw std::runtime_error("The stored list of apps is unreadable");
    co_return *stored;
}

void DebugConfigStorage::SetAppsDebugConfigDefinition(const AppsDebugConfigDefinition& definition) {
    SetData(AppsDebugConfigDefinitionKey, definition);
    Apply();
}

Task<std::optional<AppDebugConfigDefinition>> DebugConfigStorage::GetAppDebugConfigDefinitionAsync(std::string appId) {
    const std::vector keys{AppDebugConfigDefinitionKeyKey(appId)};
    co_await FetchAsync(keys);
    // Gives nullopt both for an app without a stored definition and for one whose definition
    // cannot be parsed.
    co_return GetData<AppDebugConfigDefinition>(keys.front());
}

void DebugConfigStorage::SetAppDebugConfigDefinition(const std::string& appId,
                                                     const AppDebugConfigDefinition& definition) {
    SetData(AppDebugConfigDefinitionKeyKey(appId), definition);
    Apply();
}

} // namespace tavrin::pelk
