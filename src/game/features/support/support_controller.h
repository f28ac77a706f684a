#pragma once

#include "engine/task.h"
#include "game/core/ports/i_help_desk.h"

#include <QPointer>

namespace tavrin::pelk {
class ISupportManager;
}

namespace tavrin::sdk {
class IPushMessaging;
}

namespace tavrin::cindra {

class AdsData;
struct GameUserData;
class IPushNotificationRequester;
class PopupWithMessage;

/// Connects the help desk to the game: the player's id, the push token, the pushes and the way into the conversation.
class SupportController : public QObject, public IHelpDesk {
public:
    static constexpr char RequestNotificationPopupPath[] = "Cindra.Support/NotificationPopupRequestSupport";

    SupportController(pelk::ISupportManager& support, const GameUserData& userData, AdsData& adsData,
                      IPushNotificationRequester& pushRequester, sdk::IPushMessaging& messaging);

    void InitSupport() override;

    /// Passes the token on only if there was none when `InitSupport` ran.
    void HandlePushTokenChange(const std::string& token);

    /// Opens the conversation. A player who has not been asked about notifications is asked first.
    void OpenSupportWindow();
    void ShowSupport();

private:
    void SubscribeToPushes();
    Task<> RequestPushAndShowSupport(QPointer<PopupWithMessage> popup);

    pelk::ISupportManager& m_Support;
    const GameUserData& m_UserData;
    AdsData& m_AdsData;
    IPushNotificationRequester& m_PushRequester;
    sdk::IPushMessaging& m_Messaging;
    bool m_FollowsPushToken = false;
};

} // namespace tavrin::cindra
