/*
 * Connects the phone's push callback to a Qt signal, starting with the signal's first connection.
 */
#include "platform/core/device/global_push_notification_listener.h"

#include <QMetaMethod>

namespace tavrin::pelk {

GlobalPushNotificationListener::~GlobalPushNotificationListener() {
    // The callback is bound to this object, so it must be removed before the object goes.
    if (m_IsActive)
        m_Listener.SetPushCallback(nullptr);
}

void GlobalPushNotificationListener::connectNotify(const QMetaMethod& signal) {
    if (m_IsActive || signal != QMetaMethod::fromSignal(&GlobalPushNotificationListener::OnMessageReceived))
        return;
    m_Listener.SetPushCallback(std::bind_front(&GlobalPushNotificationListener::HandleMessageReceive, this));
    m_IsActive = true;
}

} // namespace tavrin::pelk
