/*
 * Checks that Firebase can be used, then sets up analytics, crash reporting, messaging and remote
 * configuration. When the check fails, InitFirebaseAsync returns without throwing and the game
 * starts without these steps. Only the check and the remote-configuration defaults hold up the
 * start. Analytics, messaging and the fetch run on as tasks of their own, and may finish after
 * later start-up steps.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "app/startup/game_core.h"
#include "game/core/records/game_user_data.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/environment/env_conf.h"
#include "sdk/analytics/i_analytics.h"
#include "sdk/cloud_services/i_cloud_services.h"
#include "sdk/crash_reporting/i_crash_reporting.h"
#include "sdk/remote_config/i_remote_config.h"

#include <boost/describe/enum_to_string.hpp>

namespace tavrin::cindra {

Task<> GameCore::InitFirebaseAsync() {
    Logger.Information("Start Init Firebase");
    const auto status = co_await m_Services.Firebase.CheckDependenciesAsync();
    if (status != sdk::DependencyStatus::Available) {
        Logger.Warning("Could not resolve all Firebase dependencies: {0}", boost::describe::enum_to_string(status, ""));
        co_return;
    }
    co_await InitializeFirebaseServices();
    Logger.Information("Firebase Inited");
}

Task<> GameCore::InitializeFirebaseServices() {
    // Not awaited, and neither is messaging below: one waits for the advertising id and the other
    // perhaps for the player's answer to the notification request, and either could stall the
    // loading screen.
    InitFirebaseAnalytics();
    InitFirebaseCrashlytics();
    InitMessagingWhenRequested();
    co_await InitFirebaseRemoteConfig();
}

Task<> GameCore::InitFirebaseAnalytics() {
    Logger.Information("Start Init Firebase Analytics");
    auto& analytics = m_Services.Analytics;
    const auto& device = m_Services.Device;
    // May create and save the key, if nothing earlier has asked for it. Crash reporting below
    // receives the same one.
    analytics.SetUserProperty("client_install_key", ClientInstallKey());
    analytics.SetUserProperty("operation_system", device.OsVersion());
    analytics.SetUserProperty("device_model", device.DeviceModel());
    analytics.SetUserProperty("is_dev", pelk::EnvConf::GetValue("IsDev"));
    // Unix time in milliseconds, as InitData stamped it in the first session.
    analytics.SetUserProperty("created_at", std::to_string(m_Services.UserData.InstallDateTime));

    // A failed request does not throw here, because AdvertisingId catches it and returns a
    // fallback, so the properties below are set and the module is still reported as started.
    const auto advertisingId = co_await AdvertisingId();
    analytics.SetUserProperty("gaid", advertisingId);
    analytics.SetUserProperty("udid", device.Android.AndroidId());
    analytics.SetUserProperty("platform", device.OsName());

    Logger.Information("Firebase Analytics Inited");
    m_Services.Tracking.TrackModulesInited(Module::FirebaseAnalytics);
    m_Services.Tracking.TrackAppStart();
    AddProgress();
}

void GameCore::InitFirebaseCrashlytics() {
    Logger.Information("Start Init Firebase Crashlytics");
    m_Services.Tracking.TrackInitModules(Module::FirebaseCrashlytics);
    m_Services.CrashReporting.SetCustomKey("client_install_key", ClientInstallKey());
    // The server login has not run yet, so this is the id kept from an earlier run. The login
    // command is later given the crash-reporting service as well.
    m_Services.CrashReporting.SetUserId(m_Services.UserData.UserId);
    Logger.Information("Firebase Crashlytics inited");
    m_Services.Tracking.TrackModulesInited(Module::FirebaseCrashlytics);
    AddProgress();
}

Task<> GameCore::InitFirebaseRemoteConfig() {
    Logger.Information("Start Init Firebase Remote Config");
    m_Services.Tracking.TrackInitModules(Module::FirebaseRemoteConfig);
    // The same set is used twice: the service answers with it until fetched values are activated,
    // and ApplyFetchedValues receives it along with them.
    const auto defaults = MakeRemoteConfigDefaults();
    co_await m_Services.RemoteConfig.SetDefaultsAsync(defaults);
    m_Services.Tracking.TrackModulesInited(Module::FirebaseRemoteConfig);
    AddProgress();

    // Not awaited: a slow server must not hold up the start. Until it answers, the built-in values hold.
    LoadFirebaseRemoteConfig(defaults);
}

// The defaults are taken by value because the caller does not await this task. A reference could
// point into a frame that is already gone when the fetch returns.
Task<> GameCore::LoadFirebaseRemoteConfig(RemoteConfigDefaults defaults) {
    auto& remote = m_Services.RemoteConfig;
    try {
        // A failed fetch is only logged. Activation still follows, so values fetched earlier but
        // not yet activated can take effect.
        co_await remote.FetchAsync();
    } catch (const std::exception& error) {
        Logger.Warning("The remote configuration was not fetched: {Reason}", error.what());
    }
    co_await remote.ActivateAsync();
    try {
        // This can run after the game scene has opened, so the remote settings and user data may
        // change while the game is in use. The service is passed as a lookup function bound to its
        // address.
        ApplyFetchedValues(std::bind_front(&sdk::IRemoteConfig::GetValue, &remote), defaults, m_Services.RemoteSettings,
                           m_Services.UserData);
    } catch (const RemoteFlagError& error) {
        // The activated values keep it until the service sends another, so it comes back at every start.
        Logger.Warning("The remote flag {Key} is neither yes nor no but '{Value}': the fetched values are not applied",
                       error.Key, error.Text);
    } catch (const std::exception& error) {
        // Such as a cross-promotion table that does not read: the other values are applied, and the table in use stays.
        Logger.Warning("A fetched value is unreadable and is not applied: {Reason}", error.what());
    }
}

} // namespace tavrin::cindra
