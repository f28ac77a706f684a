/*
 * Puts a consent platform behind the consent contract and holds an analytics manager beside it.
 * CanRequestAds passes its question straight to the platform, so the answer can differ from call
 * to call. The platform and the analytics manager belong to others, while the update's task and
 * the logger are the controller's own.
 */
#pragma once

#include "app/consent/i_google_ump_controller.h"
#include "platform/core/logging/log_manager.h"
#include "platform/tcf/tc_data.h"

namespace tavrin::cindra {

class IAnalyticsManager;

/// Runs the consent platform's forms, and reports each one that has changed the consent.
class GoogleUmpController final : public IGoogleUmpController {
public:
    GoogleUmpController(IAnalyticsManager& analytics, sdk::IConsentPlatform& platform)
        : m_Analytics(analytics), m_Platform(platform) {}

    bool IsNeedToShowCmpForm() const override;
    bool CanRequestAds() const override { return m_Platform.CanRequestAds(); }

    Task<pelk::Result<>> UpdateConsentAsync(sdk::ConsentRequestParameters parameters) override;
    Task<pelk::Result<>> LoadAndShowConsentFormIfRequiredAsync() override;
    Task<pelk::Result<>> ShowPrivacyOptionsFormAsync() override;

private:
    Task<pelk::Result<>> RequestUpdate(sdk::ConsentRequestParameters parameters);
    void HandleCmpConsentChanged(const pelk::TcData& data);

    /// Returns the text that it has logged.
    std::string LogFailure(std::string_view step, const sdk::FormError& error) const;

    // These are references, so both objects must outlive the controller.
    IAnalyticsManager& m_Analytics;
    sdk::IConsentPlatform& m_Platform;
    // Kept across calls, since the contract has a request made during an update share its outcome.
    Task<pelk::Result<>> m_Update;
    pelk::Logger m_Logger = pelk::LogManager::ForContext<GoogleUmpController>();
};

} // namespace tavrin::cindra
