#pragma once

#include <QQuickItem>

#include <functional>

namespace tavrin {

/// Takes the back key while it is visible and enabled and no other one lies above it, so one press does one thing.
/// One without a handler just keeps the key from what lies below.
class BackHandler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    static void PressTopmost(QQuickItem& root);

signals:
    void pressed();
};

/// The visible item under `root` that is drawn last among those that `accepts`.
QQuickItem* TopmostItem(QQuickItem& root, const std::function<bool(QQuickItem&)>& accepts);

} // namespace tavrin
