#pragma once

#include <QObject>

#include <chrono>
#include <string>

namespace tavrin::pelk {

class IPerformanceMonitor;
class PerformanceCollectorEngineEvents;

/// Samples something about the running app at a fixed interval.
class PerformanceCollector : public QObject {
public:
    virtual std::string Name() const = 0;
    virtual std::chrono::seconds Interval() const = 0;

    /// Builds the collector's metrics and subscribes. Both arguments outlive the collector.
    virtual void OnCollectStarted(IPerformanceMonitor& monitor, const PerformanceCollectorEngineEvents& events) = 0;
    virtual void OnCollect() = 0;
};

} // namespace tavrin::pelk
