#pragma once

#include "sdk/push_listener/push_fcm_listener.h"

#include <QObject>

namespace tavrin::pelk {

/// Raises every push message as an event. It leaves the phone's listener alone until the event has a handler.
class GlobalPushNotificationListener final : public QObject {
    Q_OBJECT

public:
    explicit GlobalPushNotificationListener(sdk::IPushFcmListener& listener) : m_Listener(listener) {}
    ~GlobalPushNotificationListener() override;

    void HandleMessageReceive(const std::string& messageData) { emit OnMessageReceived(messageData); }

signals:
    void OnMessageReceived(const std::string& messageData);

private:
    void connectNotify(const QMetaMethod& signal) override;

    sdk::IPushFcmListener& m_Listener;
    bool m_IsActive = false;
};

} // namespace tavrin::pelk
