/*
 * Samples frame rate, memory and battery drain into gauges. OnCollectStarted must run first, since
 * it builds the gauges that OnCollect writes to. Engine events between samples only update a
 * counter or a flag, which the next OnCollect takes into account.
 */
#include "diagnostics/performance/collectors/periodic_collectors.h"

#include "diagnostics/performance/engine_events.h"
#include "diagnostics/performance/i_performance_monitor.h"

namespace tavrin::pelk {

void FpsPerformanceCollector::OnCollectStarted(IPerformanceMonitor& monitor,
                                               const PerformanceCollectorEngineEvents& events) {
    m_Fps = monitor.BuildGaugeMetric("app.performance.fps").Build();
    // Passing `this` as the context ends the connection when the collector is destroyed.
    connect(&events, &PerformanceCollectorEngineEvents::OnFrame, this, [this] { ++m_FrameCount; });
}

void FpsPerformanceCollector::OnCollect() {
    // Takes the frames since the last sample and restarts the count. 60 frames give 60, which is a
    // rate per second only because Interval is one second.
    m_Fps->Set(std::exchange(m_FrameCount, 0));
}

void RamPerformanceCollector::OnCollectStarted(IPerformanceMonitor& monitor, const PerformanceCollectorEngineEvents&) {
    m_TotalUsed = monitor.BuildGaugeMetric("app.performance.ram.total_used").Build();
    m_Usage = monitor.BuildGaugeMetric("app.performance.ram.usage").Build();
}

void RamPerformanceCollector::OnCollect() {
    const auto bytes = m_System.AllocatedBytes();
    // The cast comes before the divisions so that fractions are kept. For example, 536870912 bytes
    // are 512 megabytes, a usage of 0.25 on a device with 2048.
    const double megabytes = static_cast<float>(bytes) / 1024 / 1024;
    m_TotalUsed->Set(static_cast<double>(bytes));
    // A device that does not tell its memory has no share of it to report.
    if (const int systemMegabytes = m_System.SystemMemoryMegabytes(); systemMegabytes > 0)
        m_Usage->Set(megabytes / systemMegabytes);
}

void BatteryPerformanceCollector::OnCollectStarted(IPerformanceMonitor& monitor,
                                                   const PerformanceCollectorEngineEvents& events) {
    m_Usage = monitor.BuildGaugeMetric("app.performance.battery.usage").Build();
    // Without this, the first drop would be measured from the default level of 1.
    m_LastLevel = m_System.Battery().Level;
    // Once focus has returned, the flag stays set even if focus is lost again, until OnCollect
    // resets it.
    connect(&events, &PerformanceCollectorEngineEvents::OnFocusChanged, this,
            [this](bool focused) { m_WasFocused = m_WasFocused || focused; });
}

void BatteryPerformanceCollector::OnCollect() {
    const auto battery = m_System.Battery();
    // The last level moves on even when the sample is not reported, so the next drop covers only
    // its own interval. A fall from 0.80 to 0.79 gives 0.01.
    const float drop = std::exchange(m_LastLevel, battery.Level) - battery.Level;

    // After a return to the app, the drop includes what other apps used.
    if (battery.IsDischarging && !std::exchange(m_WasFocused, false))
        m_Usage->Set(drop);
}

} // namespace tavrin::pelk
