/*
 * Times initialization and the first scene load with one stopwatch that each phase restarts, so
 * initialization has to end before the scene load starts. The results go to a monitor that is
 * supplied only after timing has begun, and recording an end before that raises. Once the first
 * scene load is recorded, later loads change nothing.
 */
#include "diagnostics/performance/collectors/initialization_performance_collector.h"

#include "diagnostics/performance/constants.h"
#include "diagnostics/performance/i_performance_monitor.h"

namespace tavrin::pelk {

void InitializationPerformanceCollector::RecordInitializationStarted() {
    m_Stopwatch.Restart();
    m_InitializationStarted = true;
}

void InitializationPerformanceCollector::SetupPerformanceMonitor(IPerformanceMonitor& monitor) {
    if (!m_InitializationStarted)
        throw std::logic_error("RecordInitializationStarted must be called before SetupPerformanceMonitor");
    m_Monitor = &monitor;
    RecordCount(BaseMetricNames::AppPerformanceInitializationStarted);
    // Flushes at once, so that the start count does not wait for initialization to end.
    monitor.ForceFlush();
}

void InitializationPerformanceCollector::RecordInitializationEnded() {
    RecordCount(BaseMetricNames::AppPerformanceInitializationEnded);
    RecordElapsed(BaseMetricNames::AppPerformanceInitializationTime);
    // From here on, SetupPerformanceMonitor raises until initialization is started again.
    m_InitializationStarted = false;
}

void InitializationPerformanceCollector::RecordFirstSceneLoadStarted() {
    // Restarting during initialization would cut its time short: with a start at 0 ms, a scene
    // load at 900 and an end at 1000, it would record 100.
    if (!m_FirstSceneLoadRecorded)
        m_Stopwatch.Restart();
}

void InitializationPerformanceCollector::RecordFirstSceneLoadEnded() {
    if (m_FirstSceneLoadRecorded)
        return;
    RecordCount(BaseMetricNames::AppPerformanceFirstSceneLoaded);
    RecordElapsed(BaseMetricNames::AppPerformanceFirstSceneLoadTime);
    Monitor().ForceFlush();
    // Set last, so that a raise for a missing monitor leaves the load unrecorded and a later call
    // can still record it.
    m_FirstSceneLoadRecorded = true;
}

IPerformanceMonitor& InitializationPerformanceCollector::Monitor() const {
    if (!m_Monitor)
        throw std::logic_error("SetupPerformanceMonitor must be called before a measurement ends");
    return *m_Monitor;
}

void InitializationPerformanceCollector::RecordCount(std::string name) const {
    Monitor().BuildCounterMetric(std::move(name)).WithValueInc().WithOneFlushLifetime().Build();
}

void InitializationPerformanceCollector::RecordElapsed(std::string name) const {
    const auto milliseconds = static_cast<double>(m_Stopwatch.Elapsed().count());
    Monitor().BuildGaugeMetric(std::move(name)).WithValue(milliseconds).WithOneFlushLifetime().Build();
}

} // namespace tavrin::pelk
