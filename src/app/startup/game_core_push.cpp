/*
 * Obtains the push token, stores it and tells the other services. It can come from the token
 * signal or from the explicit request, and both paths end in SetPushToken.
 * InitMessagingWhenRequested holds back listening and the request until the player has been asked
 * about notifications.
 */
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "app/startup/game_core.h"
#include "engine/preferences.h"
#include "engine/wait.h"
#include "game/core/ports/i_push_notification_requester.h"
#include "game/core/records/game_user_data.h"
#include "game/core/remote_config/constants.h"
#include "sdk/push_messaging/i_push_messaging.h"

#include <utility>

namespace tavrin::cindra {

std::string GameCore::PushToken() {
    // A reference, so a token found in Preferences is also put into the user data, and later calls
    // need not read it again.
    auto& token = m_Services.UserData.PushToken;
    if (token.empty())
        token = Preferences::Instance().GetString(Constants::PushTokenKey);
    return token;
}

// The exchange stores the new token while comparing it with the previous one: "A" after nothing
// passes, and a second "A" returns early. An empty token skips the comparison and leaves the
// remembered one alone.
void GameCore::SetPushToken(const std::string& token) {
    // On a first start both the token event and the token request bring the same token: the services hear of it once.
    if (!token.empty() && token == std::exchange(m_LastPushToken, token))
        return;
    m_Services.UserData.PushToken = token;
    emit OnPushTokenChange(token);

    // If the new token is empty, PushToken falls back to the saved one, so an empty token never
    // overwrites the preference.
    if (const auto current = PushToken(); !current.empty()) {
        Preferences::Instance().SetString(Constants::PushTokenKey, current);
        if (m_Services.Marketing.Inited())
            m_Services.Marketing.SetDevicePushToken(current);
    }
    Logger.Information("A push token was received");
    Logger.Information("Firebase Cloud Messaging Inited");
}

Task<> GameCore::InitMessagingWhenRequested() {
    auto& requester = m_Services.PushRequester;
    m_Services.Messaging.SetTokenRegistrationOnInitEnabled(true);
    if (!requester.IsPushNotificationRequested()) {
        // This may last until well after the game has opened, which is why
        // InitializeFirebaseServices does not await it.
        co_await WaitForSignal(&requester, &IPushNotificationRequester::OnPushNotificationRequestComplete);
        m_Services.Messaging.SetTokenRegistrationOnInitEnabled(true);
    }
    co_await InitFirebaseCloudMessaging();
}

Task<> GameCore::InitFirebaseCloudMessaging() {
    Logger.Information("Start Init Firebase Cloud Messaging");
    m_Services.Tracking.TrackInitModules(Module::FirebaseCloudMessaging);

    auto& messaging = m_Services.Messaging;
    // Both handlers are connected before StartListening, so that a token or message delivered at
    // once is not lost.
    connect(&messaging, &sdk::IPushMessaging::OnTokenReceived, this, &GameCore::OnTokenReceived);
    connect(&messaging, &sdk::IPushMessaging::OnMessageReceived, this, &GameCore::OnMessageReceived);
    messaging.StartListening();

    if (m_Services.UserData.PushToken.empty()) {
        const auto token = co_await messaging.GetTokenAsync();
        SetPushToken(token);
    }
}

void GameCore::OnTokenReceived(const std::string& token) {
    SetPushToken(token);
    // Reported for each token event, even when SetPushToken ignored the token as a repeat.
    m_Services.Tracking.TrackModulesInited(Module::FirebaseCloudMessaging);
    AddProgress();
}

void GameCore::OnMessageReceived(const std::string& message) {
    Logger.Information("OnMessageReceived {Message}", message);
}

} // namespace tavrin::cindra
