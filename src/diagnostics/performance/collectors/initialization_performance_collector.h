#pragma once

#include "diagnostics/performance/metrics/stopwatch.h"

namespace tavrin::pelk {

class IPerformanceMonitor;

/// Measures how long the app takes to initialize and to open its first scene. Call its operations in this order.
class InitializationPerformanceCollector {
public:
    void RecordInitializationStarted();
    void SetupPerformanceMonitor(IPerformanceMonitor& monitor);
    void RecordInitializationEnded();

    /// Only the first load counts.
    void RecordFirstSceneLoadStarted();
    void RecordFirstSceneLoadEnded();

private:
    IPerformanceMonitor& Monitor() const;
    void RecordCount(std::string name) const;
    void RecordElapsed(std::string name) const;

    IPerformanceMonitor* m_Monitor = nullptr;
    Stopwatch m_Stopwatch;
    bool m_InitializationStarted = false;
    bool m_FirstSceneLoadRecorded = false;
};

} // namespace tavrin::pelk
