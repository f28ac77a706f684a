/*
 * Logs the player in at start and copies what the server says about the account into the user
 * data, the save and the two reporting services. InitAsync only triggers the identification. The
 * results arrive through the client's signal, so identifications made later in the run are
 * recorded by the same handler.
 */
#include "app/account/server_login_initialization_command.h"

#include "engine/container.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/save_load_controller.h"
#include "platform/networking/authorization/authorization_handler.h"
#include "platform/networking/http/i_http_client.h"
#include "protocol/messages.h"
#include "sdk/analytics/i_analytics.h"
#include "sdk/crash_reporting/i_crash_reporting.h"

namespace tavrin::cindra {

ServerLoginInitializationCommand::ServerLoginInitializationCommand(
    const InitializationContext& context, GameUserData& userModel, pelk::IHttpClient& httpClient,
    SaveLoadController& saves, sdk::ICrashReporting& crashReporting, sdk::IAnalytics& analytics)
    : AsyncInitializationCommand(context), m_UserModel(userModel), m_HttpClient(httpClient), m_Saves(saves),
      m_CrashReporting(crashReporting), m_Analytics(analytics) {
    // During a reload this object neither listens to the client nor binds it in the container.
    if (context.IsReloading)
        return;
    connect(&httpClient, &pelk::IHttpClient::OnIdentified, this, &ServerLoginInitializationCommand::IdentifiedHandler);
    context.Container.BindInstance<pelk::IHttpClient>(httpClient);
}

Task<> ServerLoginInitializationCommand::InitAsync() {
    // An identified client makes no request here, and so the handler has nothing to record from
    // this step.
    if (m_HttpClient.AuthorizationHandler().IsIdentified())
        co_return;
    const auto response = co_await m_HttpClient.IdentifyAsync(0);
    // There is one retry at most, and its response is not looked at: the step completes either
    // way.
    if (!response.IsSuccess)
        co_await HardIdentification();
}

Task<> ServerLoginInitializationCommand::HardIdentification() {
    m_Logger.Information("Identify failed and StateStorageManager is unsynced, retrying identify");
    co_await m_HttpClient.IdentifyAsync(1);
}

void ServerLoginInitializationCommand::IdentifiedHandler(const pelk::IdentificationData& data) {
    const auto& account = data.IdentifiedAccount;
    // Leaving here keeps the earlier user data, the save and the ids in both services as they
    // were.
    if (account.access_token().empty()) {
        m_Logger.Information("Can't parse AccessToken because it's null or empty");
        return;
    }

    // The client has checked that the token and the date can be read.
    m_UserModel.SetUserId(pelk::UserToken::FromJwt(account.access_token()).Payload.user_id);
    // An empty id is logged but does not end the handler, so the date and the remaining values are
    // still taken over.
    if (m_UserModel.UserId.empty())
        m_Logger.Error("Returned from server progress id is empty!");
    // An account without a date leaves the stored one unchanged instead of resetting it.
    if (account.has_created_at())
        m_UserModel.SetCreatedAt(proto::ToTimePoint(account.created_at()).time_since_epoch().count());
    m_UserModel.SetRnd(account.rnd());
    // The next start will not identify again, so what is not saved now would be lost.
    m_Saves.SaveAppearanceSettings();

    // The services get the id from the user data, so this must come after SetUserId.
    m_CrashReporting.SetUserId(m_UserModel.UserId);
    m_Analytics.SetUserId(m_UserModel.UserId);
    m_Logger.Information("Success identify");
}

} // namespace tavrin::cindra
