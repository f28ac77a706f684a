#pragma once

#include "sdk/push_listener/push_fcm_listener.h"

#include <QObject>

namespace tavrin::sdk {

class LocalPushFcmListener final : public QObject, public IPushFcmListener {
public:
    void SetPushCallback(PushCallback callback) override { m_Callback = std::move(callback); }

    /// Makes a message arrive on a later turn of the main loop.
    void Receive(std::string messageData);

private:
    PushCallback m_Callback;
};

} // namespace tavrin::sdk
