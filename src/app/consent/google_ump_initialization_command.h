#pragma once

#include "app/consent/google_ump_controller.h"
#include "app/initialization/initialization_command.h"

namespace tavrin::cindra {

/// Binds the consent controller, and asks for consent while the game goes on loading.
class GoogleUmpInitializationCommand final : public InitializationCommand {
public:
    GoogleUmpInitializationCommand(const InitializationContext& context, IAnalyticsManager& analytics,
                                   sdk::IConsentPlatform& platform);

    std::string Name() const override { return "google_ump"; }
    void Init() override { GatherConsent(); }

private:
    Task<> GatherConsent();

    IGoogleUmpController& m_Controller;
};

} // namespace tavrin::cindra
