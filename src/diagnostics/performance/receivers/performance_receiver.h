#pragma once

#include "diagnostics/performance/metrics/metric.h"
#include "engine/task.h"

namespace tavrin::pelk {

struct FlushContext {
    /// Those that had points when the flush began.
    std::vector<ConsumedMetric> Metrics;
};

/// Where a flush delivers the recorded points.
class IPerformanceReceiver {
public:
    virtual ~IPerformanceReceiver() = default;

    virtual bool IsActive() const = 0;
    /// The context lives until the task is done.
    virtual Task<> Flush(const FlushContext& context) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class PerformanceReceiver : public IPerformanceReceiver {
public:
    bool IsActive() const final { return m_IsActive; }

    void Activate() final {
        m_IsActive = true;
        OnActivate();
    }

    void Deactivate() final {
        m_IsActive = false;
        OnDeactivate();
    }

private:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    bool m_IsActive = false;
};

} // namespace tavrin::pelk
