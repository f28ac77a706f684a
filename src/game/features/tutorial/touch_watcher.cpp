#include "game/features/tutorial/touch_watcher.h"

#include "engine/stage.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace tavrin::cindra {

TouchWatcher::TouchWatcher() {
    Stage::Instance().Window().installEventFilter(this);
}

bool TouchWatcher::TakeTouch() {
    return std::exchange(m_WasDown, false) || m_IsDown;
}

bool TouchWatcher::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_IsDown = static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::LeftButton);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: m_IsDown = event->type() == QEvent::TouchBegin; break;
    default: return false;
    }
    m_WasDown = m_WasDown || m_IsDown;
    return false;
}

} // namespace tavrin::cindra
