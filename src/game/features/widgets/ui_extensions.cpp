/*
 * Works out scroll positions as a share of the scrollable range, 0 at the start and 1 at the end,
 * reading the content's size and offset by property name.
 */
#include "game/features/widgets/ui_extensions.h"

#include <algorithm>

namespace tavrin::cindra {

QRectF UiExtensions::TransformBoundsTo(const QQuickItem* source, const QQuickItem& target) {
    return source ? source->mapRectToItem(&target, QRectF({}, source->size())) : QRectF();
}

qreal UiExtensions::NormalizeScrollDistance(const QQuickItem& scroll, Axis axis, qreal distance) {
    const qreal range = axis == Axis::X ? scroll.property("contentWidth").toReal() - scroll.width()
                                        : scroll.property("contentHeight").toReal() - scroll.height();
    // Content that fits has no range to divide by, so it gives 0.
    return range > 0 ? distance / range : 0;
}

qreal UiExtensions::NormalizeHorizontalScrollToCenter(QQuickItem* scroll, QQuickItem* target) {
    return scroll ? CenteringPosition(*scroll, target, Axis::X) : 0;
}

qreal UiExtensions::NormalizeScrollToCenter(QQuickItem* scroll, QQuickItem* target) {
    return scroll ? CenteringPosition(*scroll, target, Axis::Y) : 0;
}

qreal UiExtensions::CenteringPosition(const QQuickItem& scroll, const QQuickItem* target, Axis axis) {
    const QPointF scrolled(scroll.property("contentX").toReal(), scroll.property("contentY").toReal());
    // The target's centre is relative to the viewport, hence the added offset. Offset 300, centre
    // 250 and height 200 want 450; with content 1000 high, that is 450 / 800 = 0.5625.
    const QPointF wanted = scrolled + TransformBoundsTo(target, scroll).center() - scroll.boundingRect().center();
    return std::clamp(NormalizeScrollDistance(scroll, axis, axis == Axis::X ? wanted.x() : wanted.y()), 0.0, 1.0);
}

} // namespace tavrin::cindra
