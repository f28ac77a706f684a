#pragma once

#include "sdk/analytics/i_analytics.h"
#include "sdk/journal/journal.h"

namespace tavrin::sdk {

/// Writes each call to the journal "analytics" and sends nothing. Parameters keep their order and their kinds.
class LocalAnalytics final : public IAnalytics {
public:
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;

private:
    Journal m_Journal{"analytics"};
};

} // namespace tavrin::sdk
