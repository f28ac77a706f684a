#pragma once

#include <QObject>

namespace tavrin::pelk {

/// What the monitor and its collectors hear of the engine.
class PerformanceCollectorEngineEvents : public QObject {
    Q_OBJECT

public:
    PerformanceCollectorEngineEvents();

signals:
    /// Not while game time stands still, since no samples are taken then either.
    void OnFrame();
    void OnFocusChanged(bool focused);
    void OnQuit();
};

} // namespace tavrin::pelk
