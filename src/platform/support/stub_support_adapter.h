#pragma once

#include "platform/support/i_support_adapter.h"

namespace tavrin::pelk {

/// For a build without a help desk: it does nothing and raises nothing.
class StubSupportAdapter : public ISupportAdapter {
    Q_OBJECT

public:
    int UnreadMessagesCount() const override { return 0; }
    void Init() override {}
    void Login(const SupportLoginData&) override {}
    void ShowConversation(const std::string&, const SupportTags&) override {}
    void ShowFaQs() override {}
    void RequestUnreadMessagesCount() override {}
    void SetDevicePushToken(const std::string&) override {}
    void HandlePushNotification(const SupportPushData&) override {}

signals:
    void OnReceiveInAppNotificationCount(int count);
    void OnReceiveNotificationCount(int count);
};

} // namespace tavrin::pelk
