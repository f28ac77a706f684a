/*
 * Posts each received message to whichever callback is set on delivery, and drops it without one.
 */
#include "sdk/push_listener/local_push_fcm_listener.h"

#include "engine/task.h"

namespace tavrin::sdk {

void LocalPushFcmListener::Receive(std::string messageData) {
    Post(*this, [this, messageData = std::move(messageData)] {
        if (m_Callback)
            m_Callback(messageData);
    });
}

} // namespace tavrin::sdk
