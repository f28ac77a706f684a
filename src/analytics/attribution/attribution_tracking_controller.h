#pragma once

#include "analytics/marketing/i_marketing_manager.h"
#include "platform/core/logging/log_manager.h"
#include "sdk/analytics/i_analytics.h"

namespace tavrin::cindra {

struct GameUserData;

/// Copies the campaign and the network that brought the player into the user record and the analytics user properties.
class AttributionTrackingController : public QObject {
public:
    AttributionTrackingController(GameUserData& userData, pelk::IMarketingManager& marketing,
                                  sdk::IAnalytics& analytics)
        : m_UserData(userData), m_Marketing(marketing), m_Analytics(analytics) {}

    /// Applies what is known already, from this run or an earlier one, and follows later reports.
    void InitAttributionTracking();

private:
    void HandleAttributionChanged(const pelk::MarketingAttribution& attribution);
    void Apply(std::string campaign, std::string partner);

    GameUserData& m_UserData;
    pelk::IMarketingManager& m_Marketing;
    sdk::IAnalytics& m_Analytics;
    pelk::Logger m_Logger = pelk::LogManager::ForContext<AttributionTrackingController>();
};

} // namespace tavrin::cindra
