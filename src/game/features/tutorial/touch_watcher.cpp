/*
 * Filters the window's press, release and touch events to track whether one is down, and lets them
 * all pass on.
 */
#include "game/features/tutorial/touch_watcher.h"

#include "engine/stage.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace tavrin::cindra {

TouchWatcher::TouchWatcher(std::function<void()> changed) : m_Changed(std::move(changed)) {
    Stage::Instance().Window().installEventFilter(this);
}

bool TouchWatcher::eventFilter(QObject* /*watched*/, QEvent* event) {
    const bool wasDown = m_IsDown;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // On a release, `buttons()` lists those still held, so letting go of the right one keeps a
        // held left one down.
        m_IsDown = static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::LeftButton);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: m_IsDown = event->type() == QEvent::TouchBegin; break;
    default: return false;
    }
    // `wasDown` lets the release through; a right click alone reports nothing.
    if (m_IsDown || wasDown)
        m_Changed();
    return false;
}

} // namespace tavrin::cindra
