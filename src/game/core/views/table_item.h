#pragma once

#include <QQuickItem>

namespace tavrin::cindra {

/// A card or a pile: something on the table that a hint can point at.
class TableItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")

public:
    using QQuickItem::QQuickItem;

signals:
    /// A hint moves this item or, with `isTarget`, ends on it.
    void hinted(bool isTarget);
    /// The position has changed, and a hint that still shows is out of date.
    void hintEnded();
    /// The glow of its hint has gone, at its end or at `hintEnded`.
    void hintFaded();
};

} // namespace tavrin::cindra
