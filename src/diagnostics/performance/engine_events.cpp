#include "diagnostics/performance/engine_events.h"

#include "engine/lifecycle.h"

namespace tavrin::pelk {

PerformanceCollectorEngineEvents::PerformanceCollectorEngineEvents() {
    const auto* lifecycle = &Lifecycle::Instance();
    connect(lifecycle, &Lifecycle::OnFocusChanged, this, &PerformanceCollectorEngineEvents::OnFocusChanged);
    connect(lifecycle, &Lifecycle::OnQuit, this, &PerformanceCollectorEngineEvents::OnQuit);
    connect(&Clock::Instance(), &Clock::OnFrame, this, [this] {
        if (!Clock::Instance().IsGameTimeHeld())
            emit OnFrame();
    });
}

} // namespace tavrin::pelk
