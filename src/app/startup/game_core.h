#pragma once

#include "analytics/marketing/marketing_types.h"
#include "app/startup/startup_services.h"
#include "engine/component.h"
#include "engine/task.h"
#include "game/core/remote_config/fetched_values.h"
#include "platform/core/logging/log_manager.h"

#include <QPointer>

namespace tavrin {
class Container;
}

namespace tavrin::pelk {
class InitializationPerformanceCollector;
}

namespace tavrin::cindra {

class LoadingBar;
class PrivacyInitializationCommand;

/// Turns the preloader into a running game by starting every service in a fixed order. It stays for the rest of the
/// run, to keep the push token and to report returns to the app. Each concern has a source file of its own.
class GameCore : public Component {
    Q_OBJECT

public:
    static constexpr int FrameRate = 60;

    /// Start-up steps bind what they make into `root`.
    GameCore(Container& root, const StartupServices& services);

    void Start() override;

    /// Made at its first use, and never changed again.
    std::string ClientInstallKey();
    std::string PushToken();
    void SetPushToken(const std::string& token);

    bool GameInited() const { return m_GameInited; }
    void StartGame();

    /// For dotted versions. Two with different numbers of parts cannot be compared, which gives false.
    static bool VersionIsHigherOrSame(std::string_view selected, std::string_view target);

signals:
    void OnPushTokenChange(const std::string& token);
    /// A step has failed, and the game will not open.
    void OnStartFailed(const std::exception_ptr& error);
    /// The start waits for the player's answer to a prompt over the loading screen, or goes on again.
    void OnWaitingForPlayer(bool waiting);

private:
    // game_core.cpp
    Task<> ReportFailureOf(Task<> step);
    Task<> Run();
    Task<> InitPerformanceMonitoring();
    Task<> InitSystems();
    void InitDebugConsole();
    void InitData();
    void InitNativeFeatures();
    Task<> InitAssetSystem();
    void InitLeaderboard();
    void CheckForUpdate();
    Task<> LoadGameScene();
    void GameSceneLoaded();
    void AddProgress();

    // game_core_firebase.cpp
    Task<> InitFirebaseAsync();
    Task<> InitializeFirebaseServices();
    Task<> InitFirebaseAnalytics();
    void InitFirebaseCrashlytics();
    Task<> InitFirebaseRemoteConfig();
    Task<> LoadFirebaseRemoteConfig(RemoteConfigDefaults defaults);

    // game_core_push.cpp
    Task<> InitMessagingWhenRequested();
    Task<> InitFirebaseCloudMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& message);

    // game_core_marketing.cpp
    void InitMarketing();
    pelk::MarketingConfig CreateMarketingConfig();
    pelk::MarketingAttributes CreateBaseAttributes();
    Task<> InitGlobalAnalyticsParam();
    Task<std::string> AdvertisingId();

    // game_core_advertising.cpp
    Task<> InitAdvertisingAsync();
    Task<> InitAdvertisingManager();
    void HandleAdvertisingImpression(const std::string& adsSource, const std::string& jsonData);

    // game_core_account.cpp
    Task<> InitNetworkingAsync();
    Task<> InitServerLoginInitializationCommand();
    void InitPrivacy();
    bool StopsForRemovedAccount() const;
    void InitGoogleUmp();

    // game_core_session.cpp
    void HandlePauseChanged(bool paused);
    void HandleAppDeactivated();
    void HandleAppActivated();

    static inline const pelk::Logger Logger = pelk::LogManager::ForChannel("GameCore");

    Container& m_Root;
    StartupServices m_Services;
    QPointer<LoadingBar> m_LoadingBar;
    pelk::InitializationPerformanceCollector* m_Timing = nullptr;
    PrivacyInitializationCommand* m_Privacy = nullptr;
    bool m_Launched = false;
    bool m_GameInited = false;
    std::string m_LastPushToken; // the last one that the services were told of in this run
};

} // namespace tavrin::cindra
