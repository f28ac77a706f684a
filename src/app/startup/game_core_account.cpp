/*
 * Logs in to the server, finds out whether the player's account was removed, and starts the
 * consent step. The work is done by command objects that the root container owns, while these
 * methods bind what the commands need and report progress to tracking. InitNetworkingAsync runs
 * first, then InitPrivacy. StopsForRemovedAccount reads the command that InitPrivacy made, and
 * InitSystems asks it once more before InitGoogleUmp.
 */
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "app/account/server_login_initialization_command.h"
#include "app/consent/google_ump_initialization_command.h"
#include "app/privacy/privacy_initialization_command.h"
#include "app/startup/game_core.h"
#include "engine/container.h"
#include "engine/scenes.h"
#include "game/ads/advertising_controller.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/save_load_controller.h"
#include "game/core/remote_config/constants.h"
#include "platform/core/logging/global_log_context.h"
#include "platform/core/message_types/protobuf_type_helper.h"
#include "sdk/analytics/i_analytics.h"
#include "sdk/audience_network/i_audience_network.h"

namespace tavrin::cindra {

Task<> GameCore::InitNetworkingAsync() {
    Logger.Information("Start Init Networking");
    m_Services.Tracking.TrackInitModules(Module::Networking);

    // Awaits the scan that `Start` began, which cannot be missed as a signal could.
    co_await m_Services.MessageTypes.LoadDescriptorsAsync();
    co_await InitServerLoginInitializationCommand();

    // Read after the login command, which works on the same user data, so an id that it stores is
    // picked up here. An empty id is not passed on to analytics or the log context.
    if (const auto& userId = m_Services.UserData.UserId; !userId.empty()) {
        m_Services.Analytics.SetUserId(userId);
        pelk::GlobalLogContext::SetProperty(Constants::UserIdKey, userId);
    }
    Logger.Information("Networking Inited");
    m_Services.Tracking.TrackModulesInited(Module::Networking);
}

Task<> GameCore::InitServerLoginInitializationCommand() {
    auto command = std::make_unique<ServerLoginInitializationCommand>(
        InitializationContext{m_Root}, m_Services.UserData, m_Services.HttpClient, m_Services.SaveLoad,
        m_Services.CrashReporting, m_Services.Analytics);
    // Owned by the container, since the login goes on after this function has returned its task.
    return m_Root.Own(std::move(command)).InitAsync();
}

void GameCore::InitPrivacy() {
    // The command finds these in the root container, which cannot see the application's.
    m_Root.BindInstance<SaveLoadController>(m_Services.SaveLoad);
    m_Root.BindInstance<sdk::IAudienceNetwork>(m_Services.AudienceNetwork);

    m_Services.Tracking.TrackInitModules(Module::Privacy);
    m_Privacy = &m_Root.Own(
        std::make_unique<PrivacyInitializationCommand>(InitializationContext{m_Root}, m_Services.HttpClient));
    // The notice that follows is all that is left to the player, and no ad may open over it.
    connect(m_Privacy, &PrivacyInitializationCommand::OnAccountRemoved, this, [] {
        // Looked up when the signal arrives instead of being captured now, so a controller bound
        // later is still found. Without one there is nothing to switch off.
        if (auto* ads = Scenes::Instance().Application().TryResolve<AdvertisingController>())
            ads->SetAdsEnabled(false);
    });
    // Called after the connection is made, so that a removal announced during Init is not missed.
    m_Privacy->Init();
    m_Services.Tracking.TrackModulesInited(Module::Privacy);
}

bool GameCore::StopsForRemovedAccount() const {
    // m_Privacy is null until InitPrivacy has run, so this must not be called before it.
    if (!m_Privacy->IsAccountRemoved())
        return false;
    Logger.Information("Account removed, stop initialization");
    return true;
}

void GameCore::InitGoogleUmp() {
    // Both bindings come before the command is built and started, since it receives the root
    // container as its context.
    m_Root.BindInstance<pelk::IMarketingManager>(m_Services.Marketing);
    m_Root.BindInstance<sdk::IAnalytics>(m_Services.Analytics);

    m_Services.Tracking.TrackInitModules(Module::GoogleUmp);
    auto command = std::make_unique<GoogleUmpInitializationCommand>(InitializationContext{m_Root},
                                                                    m_Services.AnalyticsManager, m_Services.Consent);
    m_Root.Own(std::move(command)).Init();
    m_Services.Tracking.TrackModulesInited(Module::GoogleUmp);
}

} // namespace tavrin::cindra
