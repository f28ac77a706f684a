#pragma once

#include "diagnostics/performance/collectors/initialization_performance_collector.h"
#include "game/core/ports/i_startup_timing.h"

namespace tavrin::cindra {

/// Lets the table end the measurement that start-up began.
class StartupTiming final : public IStartupTiming {
public:
    explicit StartupTiming(pelk::InitializationPerformanceCollector& collector) : m_Collector(collector) {}

    void RecordFirstSceneLoadEnded() override { m_Collector.RecordFirstSceneLoadEnded(); }

private:
    pelk::InitializationPerformanceCollector& m_Collector;
};

} // namespace tavrin::cindra
