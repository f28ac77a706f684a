#pragma once

#include "diagnostics/performance/metric_builders.h"

#include <chrono>

namespace tavrin::pelk {

class IPerformanceReceiver;
class PerformanceCollector;

/// The registry of the app's metrics. It runs the collectors and regularly hands the points to the receivers.
class IPerformanceMonitor {
public:
    virtual ~IPerformanceMonitor() = default;

    virtual std::chrono::seconds FlushInterval() const = 0;
    /// Counts from the next periodic flush on.
    virtual void SetFlushInterval(std::chrono::seconds interval) = 0;
    virtual const MetricAttributeSequence& BaseAttributes() const = 0;

    /// The metric starts with the base attributes. Both throw std::invalid_argument for a bad name.
    virtual GaugeMetricBuilder BuildGaugeMetric(std::string name) = 0;
    virtual CounterMetricBuilder BuildCounterMetric(std::string name) = 0;

    /// Throws std::invalid_argument when one of that name is attached already.
    virtual void AddCollector(std::unique_ptr<PerformanceCollector> collector) = 0;
    virtual void AddReceiver(std::shared_ptr<IPerformanceReceiver> receiver) = 0;
    virtual void RemoveReceiver(const std::shared_ptr<IPerformanceReceiver>& receiver) = 0;

    /// Does nothing during a flush: the points wait for the next one.
    virtual void ForceFlush() = 0;

    /// Sets it, with the value in lower case, on every metric, present and future.
    virtual void SetBaseAttribute(const std::string& name, const std::string& value) = 0;
};

} // namespace tavrin::pelk
