#pragma once

#include <QQuickItem>

namespace tavrin::cindra {

/// Works out where a `Flickable` must scroll to. A normalized position runs from 0 at the left or the top to 1 at the
/// far end: `list.contentY = UiExtensions.NormalizeScrollToCenter(list, row) * (list.contentHeight - list.height)`.
class UiExtensions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Axis { X, Y };

    /// The bounds of `source` in the coordinates of `target`; empty without a source.
    static QRectF TransformBoundsTo(const QQuickItem* source, const QQuickItem& target);

    /// A distance as a change of the normalized position; 0 when the content fits the view.
    static qreal NormalizeScrollDistance(const QQuickItem& scroll, Axis axis, qreal distance);

    /// The position at which `target` is as near to the middle of the view as the content allows.
    Q_INVOKABLE static qreal NormalizeHorizontalScrollToCenter(QQuickItem* scroll, QQuickItem* target);
    Q_INVOKABLE static qreal NormalizeScrollToCenter(QQuickItem* scroll, QQuickItem* target);

private:
    static qreal CenteringPosition(const QQuickItem& scroll, const QQuickItem* target, Axis axis);
};

} // namespace tavrin::cindra
