/*
 * Passes on the engine's focus and quit signals and turns clock frames into OnFrame, making up for
 * frames slept.
 */
#include "diagnostics/performance/engine_events.h"

#include "engine/clock.h"
#include "engine/lifecycle.h"

namespace tavrin::pelk {

PerformanceCollectorEngineEvents::PerformanceCollectorEngineEvents() {
    const auto* lifecycle = &Lifecycle::Instance();
    connect(lifecycle, &Lifecycle::OnFocusChanged, this, &PerformanceCollectorEngineEvents::OnFocusChanged);
    connect(lifecycle, &Lifecycle::OnQuit, this, &PerformanceCollectorEngineEvents::OnQuit);
    auto& clock = Clock::Instance();
    m_FramesSlept = clock.FramesSlept();
    connect(&clock, &Clock::OnFrame, this, [this, &clock] {
        // The mark moves on even while game time is held, so frames slept then are not emitted
        // afterwards. With 3 slept frames the loop emits 4 times.
        const auto slept = clock.FramesSlept() - std::exchange(m_FramesSlept, clock.FramesSlept());
        if (clock.IsGameTimeHeld())
            return;
        for (std::int64_t frame = 0; frame <= slept; ++frame)
            emit OnFrame();
    });
}

} // namespace tavrin::pelk
