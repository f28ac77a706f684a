#pragma once

#include <QObject>

namespace tavrin::cindra {

/// Notices a finger or the primary mouse button anywhere in the window, without taking it from anyone.
class TouchWatcher : public QObject {
public:
    TouchWatcher();

    /// Whether one is down, or has been since the last call.
    bool TakeTouch();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_IsDown = false;
    bool m_WasDown = false;
};

} // namespace tavrin::cindra
