#pragma once

#include "platform/support/support_types.h"

#include <QObject>

namespace tavrin::pelk {

/// One help-desk SDK, as the support manager sees it. Its signals are raised on the main thread.
class ISupportAdapter : public QObject {
    Q_OBJECT

public:
    virtual int UnreadMessagesCount() const = 0;

    /// Raises when the SDK cannot start.
    virtual void Init() = 0;
    virtual void Login(const SupportLoginData& loginData) = 0;
    virtual void ShowConversation(const std::string& message, const SupportTags& tags) = 0;
    virtual void ShowFaQs() = 0;
    virtual void RequestUnreadMessagesCount() = 0;
    virtual void SetDevicePushToken(const std::string& token) = 0;
    virtual void HandlePushNotification(const SupportPushData& pushData) = 0;

signals:
    void OnReceiveUnreadMessagesCount(int count);
    void OnShowConversationStarted();
};

} // namespace tavrin::pelk
