#pragma once

#include <QObject>

#include <cstdint>

namespace tavrin::pelk {

/// What the monitor and its collectors hear of the engine.
class PerformanceCollectorEngineEvents : public QObject {
    Q_OBJECT

public:
    PerformanceCollectorEngineEvents();

signals:
    /// Each frame drawn, and each frame of the display's rate in which the clock slept and the still picture stayed
    /// on the screen; not while game time stands still, since no samples are taken then either.
    void OnFrame();
    void OnFocusChanged(bool focused);
    void OnQuit();

private:
    std::int64_t m_FramesSlept = 0;
};

} // namespace tavrin::pelk
