#pragma once

#include "diagnostics/performance/metrics/metric.h"
#include "diagnostics/performance/metrics/stopwatch.h"

#include <functional>

namespace tavrin::pelk {

/// Measures a duration in milliseconds into a metric, which must outlive it. It observes once more when it ends.
class MetricTimer {
public:
    explicit MetricTimer(GaugeMetric& gauge) : m_Observe(std::bind_front(&GaugeMetric::Set, &gauge)) {}
    explicit MetricTimer(CounterMetric& counter) : m_Observe(std::bind_front(&CounterMetric::Add, &counter)) {}
    ~MetricTimer() { ObserveDuration(); }
    MetricTimer(const MetricTimer&) = delete;
    MetricTimer& operator=(const MetricTimer&) = delete;

    std::chrono::milliseconds ObserveDuration() {
        const auto elapsed = m_Stopwatch.Elapsed();
        m_Observe(static_cast<double>(elapsed.count()));
        return elapsed;
    }

    void Restart() { m_Stopwatch.Restart(); }

private:
    std::function<void(double)> m_Observe;
    Stopwatch m_Stopwatch;
};

template <std::derived_from<Metric> M>
[[nodiscard]] MetricTimer NewTimer(M& metric) {
    return MetricTimer(metric);
}

} // namespace tavrin::pelk
