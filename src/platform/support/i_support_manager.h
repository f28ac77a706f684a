#pragma once

#include "platform/support/support_types.h"

#include <QObject>

namespace tavrin::pelk {

/// The help desk. Until `Init` has succeeded the count is 0 and every request is dropped, so it is always safe to call.
class ISupportManager : public QObject {
    Q_OBJECT

public:
    virtual int UnreadMessagesCount() const = 0;

    /// A failure is logged, and the next call tries again.
    virtual void Init() = 0;
    virtual void Login(const SupportLoginData& loginData) = 0;
    /// The first message and the tags may each be empty.
    virtual void ShowConversation(const std::string& message, const SupportTags& tags) = 0;
    virtual void RequestUnreadMessagesCount() = 0;
    virtual void ShowFAQs() = 0;
    virtual void SetDevicePushToken(const std::string& token) = 0;
    /// Takes any push, and keeps those that belong to the help desk.
    virtual void HandlePushNotification(const SupportPushData& pushData) = 0;

signals:
    void OnReceiveUnreadMessagesCount(int count);
    void OnShowConversationStarted();
};

} // namespace tavrin::pelk
