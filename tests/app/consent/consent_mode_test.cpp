/*
 * Checks what the consent updater logs on each occasion, with a controller that reports the form
 * as needed. Both occasions are run first, one by a call and one by a signal, and the captured log
 * is then read twice: as templates and as finished messages.
 */
#include "analytics/marketing/marketing_adapter_stub.h"
#include "analytics/marketing/marketing_manager.h"
#include "app/consent/google_consent_mode_updater.h"
#include "platform/core/logging/capture/log_capture.h"
#include "sdk/analytics/local_analytics.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;

struct InTheArea : IGoogleUmpController {
    bool IsNeedToShowCmpForm() const override { return true; }
    bool CanRequestAds() const override { return true; }
    Task<pelk::Result<>> UpdateConsentAsync(sdk::ConsentRequestParameters) override { return Refused(); }
    Task<pelk::Result<>> LoadAndShowConsentFormIfRequiredAsync() override { return Refused(); }
    Task<pelk::Result<>> ShowPrivacyOptionsFormAsync() override { return Refused(); }

    // A coroutine, so each request gets a task that ends in a failed result and not in an
    // exception.
    static Task<pelk::Result<>> Refused() { co_return pelk::Result<>::FromError("not here"); }
};

using ConsentMode = test::EngineTest;

TEST_F(ConsentMode, EachOccasionIsLoggedWithItsOwnTemplateAndTheFlagsAsValues) {
    const pelk::LogCapture log;
    InTheArea controller;
    pelk::MarketingAdapterStub adapter;
    pelk::MarketingManager marketing(adapter);
    sdk::LocalAnalytics analytics;
    GoogleConsentModeUpdater updater(controller, marketing, analytics);
    updater.TrackNonEeaConsent();
    emit controller.OnConsentChanged();

    std::vector<std::string> templates;
    // The capture is not limited to one logger, and an event may have no channel at all, so the
    // updater's own lines are picked out here.
    for (const auto& event : log.Events())
        if (const auto* channel = event.Find("logger.channel");
            channel && channel->ToText() == "GoogleConsentModeUpdater")
            templates.push_back(event.MessageTemplate);
    // The slots are still numbered, so the flags were passed as values and not written into the
    // text. The change of consent brings two lines, the one for analytics last.
    EXPECT_THAT(
        templates,
        ElementsAre(
            "Tracking initial consent to Adjust: isEea: '{0}', adPersonalizationStatus: '{1}', adUserDataStatus: '{2}'",
            "Tracking consent change to Adjust: isEea: '{0}', adPersonalizationStatus: '{1}', adUserDataStatus: '{2}'",
            "Set consent to firebase analytics adStorageConsentStatus - '{0}', adPersonalizationStatus - '{1}', "
            "adUserDataStatus - '{2}'"));
    // The first report says False for isEea although the controller asks for the form.
    EXPECT_THAT(log.Messages(), testing::Contains("Tracking initial consent to Adjust: isEea: 'False', "
                                                  "adPersonalizationStatus: 'True', adUserDataStatus: 'True'"));
}

} // namespace
} // namespace tavrin::cindra
