/*
 * Runs the consent platform's update and its two forms, and reports when a form changed the
 * player's choices. Both form methods read the consent data before and after the form and pass a
 * difference to one handler, which logs an analytics event and then signals. Platform errors come
 * back as failed results and never reach that handler.
 */
#include "app/consent/google_ump_controller.h"

#include "analytics/pipeline/analytics_manager.h"
#include "platform/tcf/tcf_manager.h"

#include <fmt/format.h>

namespace tavrin::cindra {

bool GoogleUmpController::IsNeedToShowCmpForm() const {
    return m_Platform.GetPrivacyOptionsRequirementStatus() ==
           sdk::IConsentPlatform::PrivacyOptionsRequirementStatus::Required;
}

// Overlapping calls share one platform request. The first starts it and keeps the task; a second
// call made meanwhile awaits the same task, and its own parameters go unused.
Task<pelk::Result<>> GoogleUmpController::UpdateConsentAsync(sdk::ConsentRequestParameters parameters) {
    if (m_Update.IsDone())
        co_return pelk::Result<>::FromSuccess();
    if (!m_Update.IsRunning())
        m_Update = RequestUpdate(parameters);
    co_return co_await m_Update;
}

Task<pelk::Result<>> GoogleUmpController::RequestUpdate(sdk::ConsentRequestParameters parameters) {
    // The platform returns an error only on failure, so an empty value means success.
    if (const auto error = co_await m_Platform.Update(parameters))
        co_return pelk::Result<>::FromError(LogFailure("Consent information update", *error));
    m_Logger.Information("Consent information update succeeded");
    co_return pelk::Result<>::FromSuccess();
}

Task<pelk::Result<>> GoogleUmpController::LoadAndShowConsentFormIfRequiredAsync() {
    // Both values must be read before the form opens, because it may overwrite them.
    const auto statusBefore = m_Platform.GetConsentStatus();
    const auto before = pelk::TcfManager::GetTcData();
    if (const auto error = co_await m_Platform.LoadAndShowConsentFormIfRequired())
        co_return pelk::Result<>::FromError(LogFailure("Consent gathering", *error));

    const auto after = pelk::TcfManager::GetTcData();
    // Status and data must both differ. If no form was needed, or only the status moved, nothing
    // is reported, though the call still succeeds.
    if (m_Platform.GetConsentStatus() != statusBefore && after != before)
        HandleCmpConsentChanged(after);
    co_return pelk::Result<>::FromSuccess();
}

Task<pelk::Result<>> GoogleUmpController::ShowPrivacyOptionsFormAsync() {
    const auto before = pelk::TcfManager::GetTcData();
    if (const auto error = co_await m_Platform.ShowPrivacyOptionsForm()) {
        // The details go to the log only: unlike the other failures here, this result carries no
        // text.
        LogFailure("Show CMP form", *error);
        co_return pelk::Result<>::FromError();
    }

    m_Logger.Information("CMP form shown");
    // Only the data counts here, so a changed choice is reported even if the consent status stays
    // the same.
    if (const auto after = pelk::TcfManager::GetTcData(); after != before)
        HandleCmpConsentChanged(after);
    co_return pelk::Result<>::FromSuccess();
}

void GoogleUmpController::HandleCmpConsentChanged(const pelk::TcData& data) {
    AnalyticsEvent changed("cmp:consent_changed");
    changed.SetParameter("purpose_consents", data.PurposeConsents);
    changed.SetParameter("purpose_legitimate_interests", data.PurposeLegitimateInterests);
    changed.SetParameter("cmp_sdk_id", std::to_string(data.CmpSdkId));
    changed.SetParameter("cmp_sdk_version", std::to_string(data.CmpSdkVersion));
    // The event is logged before the signal, so it goes out ahead of whatever the listeners do
    // with the new consent.
    m_Analytics.LogEvent(changed);
    emit OnConsentChanged();
}

std::string GoogleUmpController::LogFailure(std::string_view step, const sdk::FormError& error) const {
    // The same text serves the log and the caller's result, for example "Consent gathering failed
    // with error: '3' 'No form'".
    auto text = fmt::format("{} failed with error: '{}' '{}'", step, error.ErrorCode, error.Message);
    m_Logger.Information("{Step} failed with error: '{ErrorCode}' '{ErrorMessage}'", step, error.ErrorCode,
                         error.Message);
    return text;
}

} // namespace tavrin::cindra
