#pragma once

#include <QQuickItem>

class QPainter;

namespace tavrin::ui {

/// A painted item whose picture has one pixel for each pixel that it covers in the window. Unlike a QQuickPaintedItem,
/// it keeps only the texture: the picture it paints into is let go once the texture holds it.
class CrispItem : public QQuickItem {
    Q_OBJECT

public:
    explicit CrispItem(QQuickItem* parent = nullptr);

    virtual void paint(QPainter* painter) = 0;

protected:
    void Redraw();

    /// Where to paint: Qt rounds the item to whole units.
    QRectF Canvas() const { return QRectF({}, size().toSize()); }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void releaseResources() override;

    bool m_Dirty = true;
};

} // namespace tavrin::ui
