#pragma once

#include <QQuickItem>

class QPainter;
class QSGImageNode;
class QSGTexture;

namespace tavrin::ui {

/// A painted item whose picture has one pixel for each pixel that it covers in the window. Unlike a QQuickPaintedItem,
/// it keeps only the texture: the picture it paints into is let go once the texture holds it. Where all rows but those
/// near the top and bottom edges are alike, as in a tall card, only those edges and a few rows are painted, and those
/// rows are stretched over the middle: the same picture, for a fraction of the memory. A hidden one paints once it
/// shows, unless it is being made ahead of need and shows with what is made.
class CrispItem : public QQuickItem {
    Q_OBJECT

public:
    explicit CrispItem(QQuickItem* parent = nullptr);

    virtual void paint(QPainter* painter) = 0;

protected:
    void Redraw();

    /// Where to paint: the whole item, to its last fraction of a unit, as one that fills the screen must reach the
    /// screen's last pixel column.
    QRectF Canvas() const { return QRectF({}, size()); }

    /// How far, in units, the picture changes from row to row below its top edge and above its bottom edge; every row
    /// between is the same. Negative where the rows differ all the way.
    virtual qreal EdgeDepth() const { return -1; }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void releaseResources() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QSGImageNode* MakeNode() const;
    /// Paints `rows` rows of the picture, from `firstRow` on, in a picture of `pixels` as a whole.
    QSGTexture* PaintRows(QSize pixels, int firstRow, int rows);
    QImage PictureOfRows(QSize pixels, int firstRow, int rows);

    bool m_Dirty = true;
    bool m_Banded = false;       ///< Whether the node holds the top edge, the middle and the bottom edge.
    bool m_OpaqueMiddle = false; ///< Whether the middle's rows hide what lies under them.
};

} // namespace tavrin::ui
