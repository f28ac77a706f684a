/*
 * Gathers into one struct the references that start-up works with, from saved records and settings
 * to advertising, analytics and cloud services. The types are declared here without their
 * definitions, which is enough for references and keeps their headers out of each file that
 * includes this one. Code that calls a service through the struct must include that service's own
 * header.
 */
#pragma once

namespace tavrin::sdk {
class IAnalytics;
class IAudienceNetwork;
class ICloudServices;
class IConsentPlatform;
class ICrashReporting;
class IPushMessaging;
class IRemoteConfig;
} // namespace tavrin::sdk

namespace tavrin::pelk {
class DebugConfigStorage;
class DeviceInfoManager;
class IAdvertisingManager;
class IAppTrackingTransparencyManager;
class IAssetSystem;
class IHttpClient;
class IMarketingManager;
class ProtobufTypeHelper;
class RateUsManager;
class VibrationManager;
} // namespace tavrin::pelk

namespace tavrin::cindra {

class AttributionTrackingController;
struct GameUserData;
struct GlobalAnalyticsContext;
class IAnalyticsManager;
class IPushNotificationRequester;
class ITrackingManager;
class LeaderboardController;
struct RemoteConfigSettings;
class SaveLoadController;
class UpdateController;
class ThemesController;

/// What `GameCore` starts or reports to. The container fills it in, before the records have been loaded.
struct StartupServices {
    // Each member is a reference, so all of them must be bound when the struct is created and none
    // can be pointed elsewhere later. The struct owns nothing: the objects behind it must outlive
    // it. A positional initialiser follows the order of declaration.
    SaveLoadController& SaveLoad;
    // Shared state and not a copy: a change made through this reference is seen by whoever else
    // holds the same record.
    GameUserData& UserData;
    RemoteConfigSettings& RemoteSettings;
    LeaderboardController& Leaderboard;
    ThemesController& Themes;

    pelk::DeviceInfoManager& Device;
    pelk::DebugConfigStorage& DebugConfig;
    pelk::VibrationManager& Vibration;
    pelk::RateUsManager& RateUs;
    pelk::IAssetSystem& Assets;
    UpdateController& Update;

    ITrackingManager& Tracking;
    pelk::IAdvertisingManager& Advertising;
    pelk::IMarketingManager& Marketing;
    AttributionTrackingController& Attribution;
    GlobalAnalyticsContext& AnalyticsContext;
    IAnalyticsManager& AnalyticsManager;

    sdk::IConsentPlatform& Consent;
    sdk::IAudienceNetwork& AudienceNetwork;
    pelk::IAppTrackingTransparencyManager& TrackingPermission;

    sdk::ICloudServices& Firebase;
    sdk::IAnalytics& Analytics;
    sdk::ICrashReporting& CrashReporting;
    sdk::IPushMessaging& Messaging;
    sdk::IRemoteConfig& RemoteConfig;
    IPushNotificationRequester& PushRequester;

    pelk::ProtobufTypeHelper& MessageTypes;
    pelk::IHttpClient& HttpClient;
};

} // namespace tavrin::cindra
