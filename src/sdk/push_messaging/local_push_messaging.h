#pragma once

#include "sdk/push_messaging/i_push_messaging.h"

namespace tavrin::sdk {

/// Makes up a token and keeps it in the state folder. With the setting "firebase.failPushToken" it has none.
class LocalPushMessaging final : public IPushMessaging {
public:
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { m_RegistersOnInit = enabled; }
    void StartListening() override;
    Task<std::string> GetTokenAsync() override;

    // What the service may do at any time. Both arrive on a later turn of the main loop.
    void RenewToken();
    void Receive(std::string message);

private:
    const std::string& Token();
    void MakeToken();
    void AnnounceToken();

    bool m_RegistersOnInit = false;
    bool m_Listening = false;
    std::string m_Token;
};

} // namespace tavrin::sdk
