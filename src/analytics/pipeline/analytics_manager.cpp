/*
 * Delivers events synchronously. A batch goes event by event: with targets A and B, both get the
 * first event before A gets the second.
 */
#include "analytics/pipeline/analytics_manager.h"

namespace tavrin::cindra {

void AnalyticsManager::LogEvent(const AnalyticsEvent& analyticsEvent) {
    for (IAnalyticsTarget* target : m_Targets)
        target->ReportEvent(analyticsEvent);
}

void AnalyticsManager::LogEvents(std::span<const AnalyticsEvent> analyticsEvents) {
    for (const auto& analyticsEvent : analyticsEvents)
        LogEvent(analyticsEvent);
}

} // namespace tavrin::cindra
