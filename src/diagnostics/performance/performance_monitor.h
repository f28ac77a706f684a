/*
 * Declares the monitor that owns the collectors and shares metrics and receivers with their users.
 * Builders write into its metric list, the loops sample and flush it, and base attributes are
 * copied into each metric built.
 */
#pragma once

#include "diagnostics/performance/collectors/performance_collector.h"
#include "diagnostics/performance/constants.h"
#include "diagnostics/performance/engine_events.h"
#include "diagnostics/performance/i_performance_monitor.h"
#include "engine/clock.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::pelk {

// As a QObject it serves as the context of its quit connection, which Qt drops when the monitor is
// destroyed.
class PerformanceMonitor final : public QObject, public IPerformanceMonitor {
public:
    PerformanceMonitor();

    std::chrono::seconds FlushInterval() const override { return m_FlushInterval; }
    void SetFlushInterval(std::chrono::seconds interval) override { m_FlushInterval = interval; }
    const MetricAttributeSequence& BaseAttributes() const override { return m_BaseAttributes; }

    GaugeMetricBuilder BuildGaugeMetric(std::string name) override;
    CounterMetricBuilder BuildCounterMetric(std::string name) override;

    void AddCollector(std::unique_ptr<PerformanceCollector> collector) override;
    void AddReceiver(std::shared_ptr<IPerformanceReceiver> receiver) override;
    void RemoveReceiver(const std::shared_ptr<IPerformanceReceiver>& receiver) override;

    void ForceFlush() override;
    void SetBaseAttribute(const std::string& name, const std::string& value) override;

private:
    // The collector has to stay in m_Collectors for as long as the loop runs.
    Task<> SamplingLoop(PerformanceCollector& collector);
    Task<> FlushLoop();
    Task<> Flush();
    void DropFinished(const MetricList& flushed);

    PerformanceCollectorEngineEvents m_EngineEvents;
    // Shared with the code that built them, so a metric dropped here lives on for its holder,
    // marked as disposed.
    MetricList m_Metrics;
    std::vector<std::unique_ptr<PerformanceCollector>> m_Collectors;
    std::vector<std::shared_ptr<IPerformanceReceiver>> m_Receivers;
    // Copied into new metrics; SetBaseAttribute updates the existing ones separately.
    MetricAttributeSequence m_BaseAttributes;
    std::chrono::seconds m_FlushInterval = 20s;
    // Tells whether a flush is in progress; ForceFlush replaces it only when it is not running.
    Task<> m_Flush;
    Logger m_Logger = LogManager::ForChannel(PerformanceMonitoringConstants::LoggerChanelName);
};

} // namespace tavrin::pelk
