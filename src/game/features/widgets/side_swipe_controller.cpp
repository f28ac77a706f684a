/*
 * Watches pointer events from two sides, those bound for children through the filter and its own
 * through `event`, and measures a swipe from press to release. Both go through `Watch`, which
 * keeps the start in `m_Start`.
 */
#include "game/features/widgets/side_swipe_controller.h"

#include "engine/display.h"

#include <QPointerEvent>

#include <cmath>

namespace tavrin::cindra {

SideSwipeController::SideSwipeController(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
}

bool SideSwipeController::childMouseEventFilter(QQuickItem*, QEvent* event) {
    Watch(*event);
    // False lets the child have the event as usual.
    return false;
}

bool SideSwipeController::event(QEvent* event) {
    if (!Watch(*event))
        return QQuickItem::event(event);
    // Qt sends the moves and the release only to an item that accepted the press.
    event->accept();
    return true;
}

bool SideSwipeController::Watch(const QEvent& event) {
    if (!event.isPointerEvent() || event.type() == QEvent::Wheel)
        return false;

    const auto& pointer = static_cast<const QPointerEvent&>(event);
    if (m_IsLocked || pointer.pointCount() != 1) {
        // A second finger or the lock drops the swipe, and the release then finds no start.
        m_Start.reset();
        return true;
    }
    const QEventPoint& point = pointer.points().front();
    // Scene coordinates are used because the event may be addressed to a child.
    const QPointF position = mapFromScene(point.scenePosition());
    if (point.state() == QEventPoint::Pressed)
        m_Start = position;
    else if (point.state() == QEventPoint::Released && m_Start)
        EndSwipe(position - *std::exchange(m_Start, std::nullopt));
    return true;
}

void SideSwipeController::EndSwipe(QPointF move) {
    // At density 2, a move of (4, 3) is 10 pixels, just enough for the default tolerance.
    const qreal pixels = std::hypot(move.x(), move.y()) * Display::Instance().GetDevice().Density;
    if (std::abs(move.y()) > std::abs(move.x()) || pixels < m_Tolerance)
        return;
    if (move.x() > 0)
        emit rightSwipe();
    else
        emit leftSwipe();
}

} // namespace tavrin::cindra
