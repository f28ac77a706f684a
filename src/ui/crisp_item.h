#pragma once

#include <QQuickPaintedItem>

namespace tavrin::ui {

/// A painted item whose picture has one pixel for each pixel that it covers in the window.
class CrispItem : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit CrispItem(QQuickItem* parent = nullptr);

protected:
    void Redraw();

    /// Where to paint: Qt rounds the item to whole units.
    QRectF Canvas() const { return QRectF({}, size().toSize()); }
};

} // namespace tavrin::ui
