/*
 * Fetches the overrides for two keys, then describes the app's own key to the store. Each step
 * catches its own exceptions, so start-up goes on without the store's help.
 */
#include "app/logging/debug_config_initializer.h"

#include "diagnostics/debug_config/debug_config_storage.h"

namespace tavrin::cindra {
namespace {

// The fetch and the definition share this constant, so they cannot name different keys. If the
// text changes, values stored under the old key are no longer fetched.
constexpr char InfoLogsInReleaseKey[] = "solitaire-orla.is_info_logs_enabled_in_release";

void ReportDebugConfigFailure(const std::exception& error) {
    qCritical("DebugConfigStorage is failed with error %s", error.what());
}

} // namespace

Task<> DebugConfigInitializer::InitializeAsync() {
    // The list is a local of the coroutine, so it stays alive across the await below.
    const std::vector<std::string> keys{pelk::DebugConfigSharedKeys::DeviceInventoryName, InfoLogsInReleaseKey};
    qInfo("DebugConfigStorage Start fetched");
    try {
        co_await m_DebugConfigStorage.FetchAsync(keys);
    } catch (const std::exception& error) {
        ReportDebugConfigFailure(error);
    }
    qInfo("DebugConfigStorage is fetched");

    // This has its own try, so a failed fetch does not keep the item from being defined.
    try {
        DefineAppDebugConfig();
    } catch (const std::exception& error) {
        ReportDebugConfigFailure(error);
    }
}

// An unavailable store is not an error: the method returns without a definition and without the
// log line at its end.
void DebugConfigInitializer::DefineAppDebugConfig() {
    if (!m_DebugConfigStorage.IsAvailable())
        return;
    m_DebugConfigStorage.DefineConfigForApp([](pelk::AppDebugConfigDefinitionBuilder& app) {
        app.DefineConfigItem([](pelk::DebugConfigItemDefinitionBuilder& item) {
            item.Define(InfoLogsInReleaseKey, pelk::DebugConfigItemType::Bool)
                .WithDescription("Indicates if info logs enabled or disabled on release build");
        });
    });
    qInfo("DebugConfigStorage is defined");
}

} // namespace tavrin::cindra
