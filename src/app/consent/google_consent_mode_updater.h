#pragma once

#include "analytics/marketing/i_marketing_manager.h"
#include "app/consent/i_google_ump_controller.h"
#include "platform/core/logging/log_manager.h"
#include "sdk/analytics/i_analytics.h"

namespace tavrin::cindra {

/// Tells the attribution and the analytics service what the player has agreed to, whenever that changes.
class GoogleConsentModeUpdater : public QObject {
public:
    GoogleConsentModeUpdater(IGoogleUmpController& controller, pelk::IMarketingManager& marketing,
                             sdk::IAnalytics& analytics);

    /// Outside the consent area, everything is allowed.
    void TrackNonEeaConsent();

private:
    void HandleConsentChange();
    /// Logs the template with the three flags, then tells the attribution service.
    void TrackConsent(std::string_view messageTemplate, const pelk::MarketingConsentModel& consent);
    void SetAnalyticsConsent(bool adStorage, const pelk::MarketingConsentModel& consent);

    IGoogleUmpController& m_Controller;
    pelk::IMarketingManager& m_Marketing;
    sdk::IAnalytics& m_Analytics;
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("GoogleConsentModeUpdater");
};

} // namespace tavrin::cindra
