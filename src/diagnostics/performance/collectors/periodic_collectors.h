#pragma once

#include "diagnostics/performance/collectors/performance_collector.h"
#include "diagnostics/performance/collectors/system_info.h"

#include <memory>

namespace tavrin::pelk {

class GaugeMetric;

/// The frames that the display showed in each second: those drawn, and the still ones while the clock slept.
class FpsPerformanceCollector final : public PerformanceCollector {
public:
    std::string Name() const override { return "Fps"; }
    std::chrono::seconds Interval() const override { return std::chrono::seconds(1); }
    void OnCollectStarted(IPerformanceMonitor& monitor, const PerformanceCollectorEngineEvents& events) override;
    void OnCollect() override;

private:
    int m_FrameCount = 0;
    std::shared_ptr<GaugeMetric> m_Fps;
};

/// The memory in use, in bytes and as a share of the device's.
class RamPerformanceCollector final : public PerformanceCollector {
public:
    explicit RamPerformanceCollector(const ISystemInfo& system) : m_System(system) {}

    std::string Name() const override { return "Ram"; }
    std::chrono::seconds Interval() const override { return std::chrono::seconds(15); }
    void OnCollectStarted(IPerformanceMonitor& monitor, const PerformanceCollectorEngineEvents& events) override;
    void OnCollect() override;

private:
    const ISystemInfo& m_System;
    std::shared_ptr<GaugeMetric> m_TotalUsed;
    std::shared_ptr<GaugeMetric> m_Usage;
};

/// The share of the battery that each minute of play drains.
class BatteryPerformanceCollector final : public PerformanceCollector {
public:
    explicit BatteryPerformanceCollector(const ISystemInfo& system) : m_System(system) {}

    std::string Name() const override { return "Battery"; }
    std::chrono::seconds Interval() const override { return std::chrono::seconds(60); }
    void OnCollectStarted(IPerformanceMonitor& monitor, const PerformanceCollectorEngineEvents& events) override;
    void OnCollect() override;

private:
    const ISystemInfo& m_System;
    float m_LastLevel = 1;
    bool m_WasFocused = false;
    std::shared_ptr<GaugeMetric> m_Usage;
};

} // namespace tavrin::pelk
