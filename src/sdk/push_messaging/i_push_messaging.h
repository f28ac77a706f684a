#pragma once

#include "engine/task.h"

namespace tavrin::sdk {

/// The push-messaging service. It delivers nothing before `StartListening`.
class IPushMessaging : public QObject {
    Q_OBJECT

public:
    /// With it on, the device registers when listening starts and announces its token by itself.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void StartListening() = 0;

    /// Fails when the device cannot register.
    virtual Task<std::string> GetTokenAsync() = 0;

signals:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& message);
};

} // namespace tavrin::sdk
