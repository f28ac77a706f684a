/*
 * Starts the help desk with the player's id, passes push tokens and messages on to it, and opens
 * the conversation. InitSupport comes first: it decides whether later tokens are followed, and
 * whether pushes are subscribed to now or once the request for them is complete. OpenSupportWindow
 * either shows the conversation at once or opens a popup whose first button runs
 * RequestPushAndShowSupport.
 */
#include "game/features/support/support_controller.h"

#include "game/core/ports/i_push_notification_requester.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/features/widgets/popup_container.h"
#include "platform/support/i_support_manager.h"
#include "sdk/push_messaging/i_push_messaging.h"
#include "sdk/push_messaging/push_data.h"

namespace tavrin::cindra {

SupportController::SupportController(pelk::ISupportManager& support, const GameUserData& userData, AdsData& adsData,
                                     IPushNotificationRequester& pushRequester, sdk::IPushMessaging& messaging)
    : m_Support(support), m_UserData(userData), m_AdsData(adsData), m_PushRequester(pushRequester),
      m_Messaging(messaging) {}

void SupportController::InitSupport() {
    m_Support.Init();
    m_Support.Login({.UserId = m_UserData.UserId});

    m_FollowsPushToken = m_UserData.PushToken.empty();
    if (!m_FollowsPushToken)
        m_Support.SetDevicePushToken(m_UserData.PushToken);

    if (m_PushRequester.IsPushNotificationRequested())
        SubscribeToPushes();
    else
        connect(&m_PushRequester, &IPushNotificationRequester::OnPushNotificationRequestComplete, this,
                &SupportController::SubscribeToPushes, Qt::SingleShotConnection);
}

void SupportController::HandlePushTokenChange(const std::string& token) {
    // The flag stays set, so every later token is passed on, not just the first. It is false
    // before InitSupport, which takes a token stored by then from m_UserData.
    if (m_FollowsPushToken)
        m_Support.SetDevicePushToken(token);
}

void SupportController::OpenSupportWindow() {
    // Coming back from the help desk is not a return to the game, which could carry an ad.
    m_AdsData.FocusFromAds = true;
    if (m_PushRequester.IsPushNotificationRequested()) {
        ShowSupport();
        return;
    }
    auto& popup = PopupContainer::Open(*this, RequestNotificationPopupPath);
    popup.AddFirstButtonClickHandler([this, &popup] { RequestPushAndShowSupport(&popup); })
        .AddSecondButtonClickHandler([&popup] { popup.Close(); });
}

void SupportController::ShowSupport() {
    m_Support.ShowConversation({}, {});
}

void SupportController::SubscribeToPushes() {
    // A second call of InitSupport would connect again and hand each message over twice.
    connect(&m_Messaging, &sdk::IPushMessaging::OnMessageReceived, this,
            [this](const std::string& message) { m_Support.HandlePushNotification(sdk::PushDataOf(message)); });
}

// The popup can be destroyed during the wait, so it is held in a QPointer and tested again before
// Close. Its first use comes before the wait and needs a live popup.
Task<> SupportController::RequestPushAndShowSupport(QPointer<PopupWithMessage> popup) {
    popup->FirstButton.SetInteractable(false);
    co_await m_PushRequester.RequestPushAsync();
    // Leaving the app while the question was open has used the flag up.
    m_AdsData.FocusFromAds = true;
    ShowSupport();
    if (popup)
        popup->Close();
}

} // namespace tavrin::cindra
