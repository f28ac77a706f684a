/*
 * Answers the consent questions with constants and takes no platform: no form is needed, ads may
 * be requested, and each step reports success. It does not emit OnConsentChanged.
 */
#pragma once

#include "app/consent/i_google_ump_controller.h"

namespace tavrin::cindra {

/// For a build without a consent platform.
class StubGoogleUmpController final : public IGoogleUmpController {
public:
    bool IsNeedToShowCmpForm() const override { return false; }
    bool CanRequestAds() const override { return true; }

    Task<pelk::Result<>> UpdateConsentAsync(sdk::ConsentRequestParameters) override { return Succeed(); }
    Task<pelk::Result<>> LoadAndShowConsentFormIfRequiredAsync() override { return Succeed(); }
    Task<pelk::Result<>> ShowPrivacyOptionsFormAsync() override { return Succeed(); }

private:
    // There is nothing to await, so the task finishes in one go.
    static Task<pelk::Result<>> Succeed() { co_return pelk::Result<>::FromSuccess(); }
};

} // namespace tavrin::cindra
