#pragma once

#include "analytics/pipeline/analytics_context.h"
#include "analytics/pipeline/analytics_manager.h"
#include "engine/component.h"
#include "engine/task.h"

namespace tavrin::cindra {

/// Posts the events it is given to the event-log collector, in one batch every two seconds.
/// A batch that fails is lost, and so is every batch while the setting "analytics.collectorHost" is empty.
class TavrinLoggingTarget final : public Component, public IAnalyticsTarget {
public:
    explicit TavrinLoggingTarget(const GlobalAnalyticsContext& context);

    void Start() override { ReportLoop(); }
    void ReportEvent(const AnalyticsEvent& analyticsEvent) override { m_Scheduled.push_back(analyticsEvent); }

private:
    Task<> ReportLoop();
    Task<> Send(std::vector<AnalyticsEvent> batch);

    const IAnalyticsContext& m_Context;
    std::string m_Host;
    std::vector<AnalyticsEvent> m_Scheduled;
};

} // namespace tavrin::cindra
