/*
 * Places the consent controller in the container, then gathers consent in a fixed order: update,
 * report, form.
 */
#include "app/consent/google_ump_initialization_command.h"

#include "app/consent/google_consent_mode_updater.h"
#include "engine/container.h"

namespace tavrin::cindra {

// The container owns the controller and the command holds a reference, so the command must not be
// used after the container has gone.
GoogleUmpInitializationCommand::GoogleUmpInitializationCommand(const InitializationContext& context,
                                                               IAnalyticsManager& analytics,
                                                               sdk::IConsentPlatform& platform)
    : InitializationCommand(context),
      m_Controller(context.Container.Own(std::make_unique<GoogleUmpController>(analytics, platform))) {
    context.Container.BindInstance<IGoogleUmpController>(m_Controller);
}

Task<> GoogleUmpInitializationCommand::GatherConsent() {
    // Created before the first await, so that it exists during the update, and owned by the
    // container, so that it outlives this coroutine.
    auto& updater = Context.Container.Own(Context.Container.Create<GoogleConsentModeUpdater>());
    const auto update = co_await m_Controller.UpdateConsentAsync({});
    // After a failed update there is neither a report nor a form.
    if (!update.IsSuccess())
        co_return;
    if (!m_Controller.IsNeedToShowCmpForm())
        updater.TrackNonEeaConsent();
    co_await m_Controller.LoadAndShowConsentFormIfRequiredAsync();
}

} // namespace tavrin::cindra
