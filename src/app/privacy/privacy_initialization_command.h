#pragma once

#include "app/initialization/initialization_command.h"

namespace tavrin::pelk {
class IHttpClient;
class PrivacyManager;
} // namespace tavrin::pelk

namespace tavrin::cindra {

/// Binds the `PrivacyManager` and acts on the account's statuses, at start-up and after every identification: an
/// opt-out goes to the ad networks, and a removed account is wiped from the device.
class PrivacyInitializationCommand final : public InitializationCommand {
    Q_OBJECT

public:
    PrivacyInitializationCommand(const InitializationContext& context, pelk::IHttpClient& httpClient);

    std::string Name() const override { return "privacy"; }
    void Init() override;

    /// Stays true after the wipe, when the manager no longer has an account to ask.
    bool IsAccountRemoved() const { return m_IsAccountRemoved; }

signals:
    /// Raised once, before the wipe and the notice.
    void OnAccountRemoved();

private:
    void IdentifiedHandler();
    void SetCcpaOptOutOfSaleStatus(bool isOptOutOfSale);

    pelk::IHttpClient& m_HttpClient;
    pelk::PrivacyManager& m_PrivacyManager;
    QMetaObject::Connection m_Subscription;
    bool m_IsAccountRemoved = false;
    pelk::Logger m_Logger = InitializationConstants::Logger().ForContext(typeid(PrivacyInitializationCommand));
};

} // namespace tavrin::cindra
