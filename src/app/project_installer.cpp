/*
 * Fills the application container with the game's shared services, one function to a group, and
 * sets off the set-up of logging at the end. A binding names a class, or a contract with the class
 * that serves it. Where a service needs a value, a registration or a further step before use, a
 * factory builds it and resolves what it needs from the same container. `InstallProject` is the
 * way in, and the helpers are private to this code.
 */
#include "analytics/attribution/attribution_tracking_controller.h"
#include "analytics/catalogue/tracking_manager.h"
#include "analytics/marketing/adjust_marketing_adapter.h"
#include "analytics/marketing/marketing_manager.h"
#include "analytics/pipeline/analytics_context.h"
#include "analytics/pipeline/analytics_manager.h"
#include "app/account/identity_builder.h"
#include "app/account/internet_manager.h"
#include "app/account/push_notification_requester.h"
#include "app/installers.h"
#include "app/logging/debug_config_initializer.h"
#include "app/logging/logging.h"
#include "app/services/app_device_tracking_source.h"
#include "app/services/global_bus_provider.h"
#include "app/startup/startup_timing.h"
#include "diagnostics/console/console_log.h"
#include "diagnostics/debug_config/android_native_debug_config_storage.h"
#include "diagnostics/debug_config/debug_config_storage.h"
#include "engine/container.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/save_game_manager.h"
#include "game/core/records/save_load_controller.h"
#include "game/core/records/user_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "game/features/profile/ip_util.h"
#include "game/features/profile/profile_service.h"
#include "game/features/themes/catalogue/theme_service.h"
#include "game/features/themes/catalogue/themes_controller.h"
#include "game/features/update/update_controller.h"
#include "platform/app_tracking/app_tracking_transparency_manager.h"
#include "platform/core/assets/asset_system.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/environment/env_conf.h"
#include "platform/core/event_bus/event_bus.h"
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/core/scene_bus/global_event_buses.h"
#include "platform/core/vibration/vibration_manager.h"
#include "platform/networking/authorization/authorization_handler.h"
#include "platform/networking/http/http_client.h"
#include "platform/rateus/rate_us_manager.h"
#include "sdk/analytics/local_analytics.h"
#include "sdk/attribution/local_attribution.h"
#include "sdk/audience_network/local_audience_network.h"
#include "sdk/cloud_services/local_cloud_services.h"
#include "sdk/consent/local_consent_platform.h"
#include "sdk/crash_reporting/local_crash_reporting.h"
#include "sdk/debug_config/local_debug_config_library.h"
#include "sdk/device_info/local_device_info_plugin.h"
#include "sdk/permissions/local_permissions.h"
#include "sdk/push_messaging/local_push_messaging.h"
#include "sdk/rate_us/local_rate_us_plugin.h"
#include "sdk/remote_config/local_remote_config.h"
#include "sdk/vibrator/local_vibrator.h"

namespace tavrin::cindra {
namespace {

/// One `T` serves the contract, and can also be asked for by its own type.
template <class Contract, class T>
void BindAs(Container& app) {
    // The class itself is bound, and the contract is only another name for it. Code that asks for
    // either one must meet the same state, which two separate bindings would not ensure.
    app.BindSingle<T>();
    app.BindAlias<Contract, T>();
}

// Each SDK contract is served here by a `Local` class. To put another class behind a contract,
// change its pair, and check for code that resolves the `Local` class by its own name.
void BindStandIns(Container& app) {
    BindAs<sdk::IAnalytics, sdk::LocalAnalytics>(app);
    BindAs<sdk::IAttribution, sdk::LocalAttribution>(app);
    BindAs<sdk::IAudienceNetwork, sdk::LocalAudienceNetwork>(app);
    BindAs<sdk::ICloudServices, sdk::LocalCloudServices>(app);
    BindAs<sdk::IConsentPlatform, sdk::LocalConsentPlatform>(app);
    BindAs<sdk::ICrashReporting, sdk::LocalCrashReporting>(app);
    BindAs<sdk::IDebugConfigLibrary, sdk::LocalDebugConfigLibrary>(app);
    BindAs<sdk::IDeviceInfoPlugin, sdk::LocalDeviceInfoPlugin>(app);
    BindAs<sdk::IPermissions, sdk::LocalPermissions>(app);
    BindAs<sdk::IPushMessaging, sdk::LocalPushMessaging>(app);
    BindAs<sdk::IRateUsPlugin, sdk::LocalRateUsPlugin>(app);
    BindAs<sdk::IRemoteConfig, sdk::LocalRemoteConfig>(app);
    BindAs<sdk::IVibrator, sdk::LocalVibrator>(app);
}

/// What start-up and the screens use of the engine and the device, beside the manager of its information.
void BindPlatform(Container& app) {
    app.BindSingle<pelk::VibrationManager>();
    // Unlike `BindAs`, this form registers the class under its contract alone, so consumers should
    // ask for `IInternetManager`.
    app.BindSingle<IInternetManager, InternetManager>();
    app.BindSingle<pelk::RateUsManager>();
    app.BindSingle<pelk::IAssetSystem, pelk::AssetSystem>();
    app.BindSingle<RemoteConfigSettings>();
    app.BindSingle<UpdateController>();
    // Its collector is bound into the root container by the first step of start-up.
    app.BindSingle<IStartupTiming, StartupTiming>();
}

void BindDiagnostics(Container& app) {
    app.BindSingle<pelk::INativeDebugConfigStorage, pelk::AndroidNativeDebugConfigStorage>();
    app.BindSingle<pelk::DebugConfigStorage>();
    app.BindSingle<ConsoleLog>();
}

void BindAnalytics(Container& app) {
    app.BindSingle<GlobalAnalyticsContext>();
    app.BindSingle<IDeviceTrackingSource, AppDeviceTrackingSource>();
    // Bound under both names because `BindThemes` resolves the class `TrackingManager` itself,
    // while other code can keep to the contract.
    BindAs<ITrackingManager, TrackingManager>(app);
    app.BindSingle<IAnalyticsManager, AnalyticsManager>();
    app.BindSingle<pelk::IAppTrackingTransparencyManager, pelk::AppTrackingTransparencyManager>();
}

// The records are single objects so that the code that changes one and the code that saves it hold
// the same instance. With a second instance, a change could miss the save.
void BindSaveData(Container& app) {
    app.BindSingle<DealOneUserData>();
    app.BindSingle<DealThreeUserData>();
    app.BindSingle<AdsData>();
    app.BindSingle<DateTimeData>();
    app.BindSingle<DailyChallengeGameData>();
    app.BindSingle<SaveLoadController>();
    app.BindSingle<OptionsGameData>();
    app.BindSingle<GameUserData>();
    app.BindSingle<DeskUserData>();
    app.BindSingle<SaveGameManager>();
}

void BindMarketing(Container& app) {
    app.BindSingle<pelk::IMarketingAdapter, pelk::AdjustMarketingAdapter>();
    app.BindSingle<pelk::IMarketingManager, pelk::MarketingManager>();
    app.BindSingle<AttributionTrackingController>();
}

/// The league's services come before the client, as they are built on it.
void BindNetworking(Container& app) {
    app.BindSingle<pelk::ProtobufTypeHelper>();
    app.BindSingle<IProfileService, ProfileService>();
    app.BindSingle<IpUtil>();
    BindLeague(app);
    app.BindSingle<pelk::IIdentityBuilder, IdentityBuilder>();
    app.BindSingle<pelk::IAuthorizationHandler, pelk::AuthorizationHandler>();
    // A factory is needed because the client takes a configuration, not just bound services. The
    // address comes from `EnvConf` and is read when the factory runs, so `ServerUrl` must have its
    // value before the client is first resolved. The authorization handler is the one bound above.
    app.BindSingle<pelk::IHttpClient>([&app] {
        const pelk::HttpClientConfiguration configuration{pelk::EnvConf::GetValue("ServerUrl"),
                                                          app.Resolve<pelk::IAuthorizationHandler>()};
        return std::make_unique<pelk::HttpClient>(configuration);
    });
}

void BindEventBus(Container& app) {
    app.BindSingle<pelk::IEventBus, pelk::EventBus>();
    // The provider is registered inside the factory, so nobody can resolve the buses without the
    // `Tavrin.Cindra` entry. It is given the application's own `IEventBus`, not a new one, so that
    // events sent through either way meet on one bus.
    app.BindSingle<pelk::GlobalEventBuses>([&app] {
        auto buses = std::make_unique<pelk::GlobalEventBuses>();
        buses->RegisterProvider<GlobalBusProvider>("Tavrin.Cindra", app.Resolve<pelk::IEventBus>());
        return buses;
    });
}

void BindThemes(Container& app) {
    app.BindSingle<IThemeService, ThemeService>();
    // The tracking manager is given the new controller before anyone else can have it, a step that
    // a plain `BindSingle` would leave out. Resolving the themes thus resolves `TrackingManager`
    // too. That class must not ask for `ThemesController` while it is being built, or it would
    // come back to this unfinished factory.
    app.BindSingle<ThemesController>([&app] {
        auto themes = app.Create<ThemesController>();
        app.Resolve<TrackingManager>().Construct(*themes);
        return themes;
    });
    // An alias, so that `ICurrentThemes` leads to the controller that the factory has already
    // passed to tracking.
    app.BindAlias<ICurrentThemes, ThemesController>();
}

void InitSupport(Container& app) {
    BindHelpDesk(app);
    app.BindSingle<IPushNotificationRequester, PushNotificationRequester>();
}

/// Ends with `initializer`, should the app close first.
Task<> ConfigureLogging(DebugConfigInitializer& initializer, Container& app) {
    // `Logging::Init` waits until the initializer has finished. If the initializer raises,
    // `Logging::Init` is not reached.
    co_await initializer.InitializeAsync();
    Logging::Init(app);
}

} // namespace

// Run this before anything resolves these services from `application`. The groups go into that
// container, and `root` is passed on only to the advertising bindings.
void InstallProject(Container& application, Container& root) {
    BindStandIns(application);
    BindPlatform(application);
    application.BindSingle<pelk::DeviceInfoManager>();
    BindDiagnostics(application);
    BindAnalytics(application);
    BindSaveData(application);
    BindAdvertising(application, root);
    BindMarketing(application);
    BindNetworking(application);
    BindEventBus(application);
    BindThemes(application);
    InitSupport(application);

    // Comes last so that the initializer and `Logging::Init` find the bindings above in place. The
    // container owns the initializer because the coroutine keeps a reference to it while
    // suspended, and a local object would be gone once this function returns. The task is not
    // awaited, so the installation does not wait for logging to be ready.
    ConfigureLogging(application.Own(application.Create<DebugConfigInitializer>()), application);
}

} // namespace tavrin::cindra
