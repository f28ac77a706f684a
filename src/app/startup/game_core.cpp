/*
 * Runs the start-up sequence as a chain of coroutines. Start launches Run, which sets up timing
 * and the loading bar, and InitSystems then brings up the services one after another. The steps
 * share the root container, the service references and the timing collector, so their order
 * matters: later steps use what earlier ones loaded or bound. The chain ends in CheckForUpdate,
 * which opens the game scene at once or after the player's answer. Exceptions from awaited steps
 * meet in ReportFailureOf.
 */
#include "app/startup/game_core.h"

#include "analytics/attribution/attribution_tracking_controller.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "app/debug_options/debug_options.h"
#include "app/installers.h"
#include "app/startup/performance_monitoring_initialization_command.h"
#include "diagnostics/performance/collectors/initialization_performance_collector.h"
#include "engine/app_info.h"
#include "engine/lifecycle.h"
#include "engine/scenes.h"
#include "engine/start_error.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/save_load_controller.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/themes/catalogue/themes_controller.h"
#include "game/features/update/update_controller.h"
#include "game/features/widgets/loading_bar.h"
#include "platform/core/assets/asset_system.h"
#include "platform/core/environment/env_conf.h"
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/core/vibration/vibration_manager.h"
#include "platform/rateus/rate_us_manager.h"
#include "platform/signal_bus/signal_bus.h"
#include "sdk/push_messaging/i_push_messaging.h"

namespace tavrin::cindra {
namespace {

// More than the fixed steps, since every push token adds one.
constexpr int LoadingStepCount = 14;

} // namespace

// The loading bar is optional. TryResolve may find none, and the QPointer also becomes null if the
// bar is destroyed, so its uses test it first.
GameCore::GameCore(Container& root, const StartupServices& services)
    : m_Root(root), m_Services(services), m_LoadingBar(root.TryResolve<LoadingBar>()) {}

void GameCore::Start() {
    connect(&Lifecycle::Instance(), &Lifecycle::OnPauseChanged, this, &GameCore::HandlePauseChanged);
    m_Services.MessageTypes.LoadDescriptorsAsync();
    // Start is no coroutine and cannot await Run, so the wrapper is what observes an exception
    // thrown there.
    ReportFailureOf(Run());
}

// The task is taken by value, so this coroutine's frame keeps it alive while suspended, even after
// the caller has returned.
Task<> GameCore::ReportFailureOf(Task<> step) {
    try {
        co_await step;
    } catch (const StartError& error) {
        // What failed and how goes to the log, and with it to a bug report; the screen gives the player's words only.
        if (error.Detail.empty())
            Logger.Error(error, "The game could not start");
        else
            Logger.Error(error, "The game could not start: {Detail}", error.Detail);
        emit OnStartFailed(std::current_exception());
    } catch (const std::exception& error) {
        Logger.Error(error, "The game could not start");
        emit OnStartFailed(std::current_exception());
    }
}

Task<> GameCore::Run() {
    m_Services.Messaging.SetTokenRegistrationOnInitEnabled(true);
    // The container owns the collector and m_Timing only points to it. It must be set before
    // InitSystems and StartGame, which use it without a null check.
    m_Timing = &m_Root.Own(std::make_unique<pelk::InitializationPerformanceCollector>());
    m_Timing->RecordInitializationStarted();
    m_Root.BindInstance<pelk::InitializationPerformanceCollector>(*m_Timing);
    co_await InitPerformanceMonitoring();

    if (m_LoadingBar)
        m_LoadingBar->SetCount(LoadingStepCount);
    Clock::Instance().SetFrameRate(FrameRate);
    AddProgress();
    co_await InitSystems();
}

Task<> GameCore::InitPerformanceMonitoring() {
    auto command = std::make_unique<PerformanceMonitoringInitializationCommand>(
        InitializationContext{m_Root}, m_Services.DebugConfig, m_Services.Device);
    // The command goes to the container because its asynchronous work continues after this
    // function has returned. A local owner would destroy it too early.
    return m_Root.Own(std::move(command)).InitAsync();
}

Task<> GameCore::InitSystems() {
    AddProgress();
    if (pelk::EnvConf::ActiveName() != "Prod")
        InitDebugConsole();
    AddProgress();

    // Comes before InitMarketing, which asks for the install key. That key is saved with the
    // appearance settings, so asking before they are loaded could create a second key for the same
    // install.
    InitData();
    InitMarketing();
    co_await InitFirebaseAsync();
    InitNativeFeatures();
    co_await InitAssetSystem();
    co_await InitAdvertisingAsync();
    co_await InitNetworkingAsync();
    // Sets m_Privacy, which the check on the next line dereferences.
    InitPrivacy();
    // Stopping here is not a failure: OnStartFailed is not emitted. m_GameInited stays false, so
    // later pauses and returns are ignored by HandlePauseChanged.
    if (StopsForRemovedAccount())
        co_return;

    InitLeaderboard();
    co_await m_Services.Themes.Init();
    m_Services.Attribution.InitAttributionTracking();
    // The task is not awaited, so the parameters may be filled in only after the following steps
    // have run.
    InitGlobalAnalyticsParam();
    m_Root.BindSingle<pelk::SignalBus>();

    Logger.Information("Game Initialized");
    m_Services.Tracking.TrackInitApp();
    m_GameInited = true;
    m_Timing->RecordInitializationEnded();

    // The league or the themes may have identified the player anew.
    if (StopsForRemovedAccount())
        co_return;
    InitGoogleUmp();
    CheckForUpdate();
}

void GameCore::InitDebugConsole() {
    StartDebugConsole(Scenes::Instance().Application());
}

void GameCore::InitData() {
    m_Services.SaveLoad.LoadAppearanceSettings();
    Logger.Information("start Init Data");
    Logger.Information("Data inited");
    AddProgress();
    // Stamped after the load, so that loaded data cannot replace it, and before
    // InitFirebaseAnalytics, which sends it as "created_at". Later sessions keep the first value.
    if (m_Services.UserData.FirstSession)
        m_Services.UserData.InstallDateTime = Clock::Instance().UnixMilliseconds();
}

void GameCore::InitNativeFeatures() {
    Logger.Information("Start Init Native Features");
    m_Services.Tracking.TrackInitModules(Module::NativeFeatures);
    m_Services.RateUs.Init(std::string(app_info::Identifier), "Like this game?",
                           "Please rate to support future updates!", "Rate app", "Later", "No, thanks");
    m_Services.Vibration.Init();
    Logger.Information("Native Features Inited");
    m_Services.Tracking.TrackModulesInited(Module::NativeFeatures);
    AddProgress();
}

Task<> GameCore::InitAssetSystem() {
    const auto& operation = m_Services.Assets.InitializeAsync();
    co_await operation.GetTask();
    // Failure is read from the operation's status and rethrown here, so that it travels up through
    // Run to ReportFailureOf and stops the start.
    if (operation.Status() == pelk::AsyncOperationStatus::Failed)
        std::rethrow_exception(operation.OperationException());
}

void GameCore::InitLeaderboard() {
    m_Services.Leaderboard.InitAsync();
}

void GameCore::CheckForUpdate() {
    Logger.Information("Check for need update");
    const auto later = [this] {
        emit OnWaitingForPlayer(false);
        StartGame();
    };
    // True means that the player is being asked: the wait is announced and opening the game is
    // left to the callback. False opens it straight away.
    if (m_Services.Update.NeedUpdate(later))
        emit OnWaitingForPlayer(true);
    else
        StartGame();
}

void GameCore::StartGame() {
    m_Timing->RecordFirstSceneLoadStarted();
    // Needs its own failure report, because Run does not await the scene load and may have ended
    // long before the player answers the update prompt.
    ReportFailureOf(LoadGameScene());
}

Task<> GameCore::LoadGameScene() {
    co_await Scenes::Instance().LoadAsync(GameSceneName);
    GameSceneLoaded();
}

void GameCore::GameSceneLoaded() {
    AddProgress();
    // The preloader goes only after the game scene has loaded, so the player keeps the loading
    // screen until there is something to replace it.
    Scenes::Instance().UnloadAsync(PreloaderSceneName);
}

void GameCore::AddProgress() {
    if (m_LoadingBar)
        m_LoadingBar->AddProgress();
}

} // namespace tavrin::cindra
