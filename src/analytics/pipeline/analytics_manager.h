#pragma once

#include "analytics/pipeline/analytics_event.h"

#include <span>
#include <vector>

namespace tavrin::cindra {

class IAnalyticsTarget {
public:
    virtual ~IAnalyticsTarget() = default;

    virtual void ReportEvent(const AnalyticsEvent& analyticsEvent) = 0;
};

/// Hands each event to every target, in the order they were added. What a target raises reaches the caller.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual void LogEvent(const AnalyticsEvent& analyticsEvent) = 0;
    virtual void LogEvents(std::span<const AnalyticsEvent> analyticsEvents) = 0;
    /// The target must live for as long as events are logged.
    virtual void AddAnalyticsTarget(IAnalyticsTarget& analyticsTarget) = 0;
};

class AnalyticsManager final : public IAnalyticsManager {
public:
    void LogEvent(const AnalyticsEvent& analyticsEvent) override;
    void LogEvents(std::span<const AnalyticsEvent> analyticsEvents) override;
    void AddAnalyticsTarget(IAnalyticsTarget& analyticsTarget) override { m_Targets.push_back(&analyticsTarget); }

private:
    std::vector<IAnalyticsTarget*> m_Targets;
};

} // namespace tavrin::cindra
