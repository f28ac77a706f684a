#include "ui/crisp_item.h"

#include "engine/display.h"
#include "engine/nursery.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <bit>
#include <cmath>

namespace tavrin::ui {
namespace {

// Where OpenGL draws in software, a texture whose height is a power of two takes shaders of its own, and the frame that
// first showed one spent 100 ms and more on making them: the bands keep clear of such heights, as whole pictures mostly
// do. The middle's rows are all alike.
constexpr int MiddleRows = 3;

int AwayFromPowersOfTwo(int rows) {
    return std::has_single_bit(unsigned(rows)) ? rows + 1 : rows;
}

} // namespace

CrispItem::CrispItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &CrispItem::Redraw);
    connect(this, &QQuickItem::heightChanged, this, &CrispItem::Redraw);
    connect(&Display::Instance(), &Display::changed, this, &CrispItem::Redraw);
}

void CrispItem::Redraw() {
    m_Dirty = true;
    update();
}

QSGNode* CrispItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // A hidden item's texture is not uploaded, and the texture keeps the picture until it is: an item that may never
    // show paints once it does. What is being made ahead, and will show with it, paints now, away from the frame that
    // shows it.
    if (!isVisible() && !(Nursery::Exists() && Nursery::Instance().WillShow(*this))) {
        m_Dirty = m_Dirty || !old;
        return old;
    }
    const QSizeF size = Canvas().size();
    const QSize pixels = (size * Display::Instance().PixelRatio()).toSize();
    if (pixels.isEmpty()) {
        delete old;
        return nullptr;
    }

    // The rows that differ near each edge, with a margin for the smoothing of a curve and for the texture's sampling,
    // which blends a row with its neighbours.
    const qreal rowsPerUnit = qreal(pixels.height()) / size.height();
    const qreal depth = EdgeDepth();
    const int edgeRows = depth < 0 ? pixels.height() : AwayFromPowersOfTwo(int(std::ceil(depth * rowsPerUnit)) + 2);
    // Worth it where the middle is at least as tall as the two edges.
    const bool banded = pixels.height() >= 4 * edgeRows;
    if (old && banded != m_Banded) {
        delete old;
        old = nullptr;
    }
    m_Banded = banded;

    if (!banded) {
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = MakeNode();
            m_Dirty = true;
        }
        if (m_Dirty) {
            node->setTexture(PaintRows(pixels, 0, pixels.height()));
            m_Dirty = false;
        }
        node->setRect(QRectF({}, size));
        return node;
    }

    QSGNode* bands = old;
    if (!bands) {
        bands = new QSGNode;
        for (int band = 0; band < 3; ++band)
            bands->appendChildNode(MakeNode());
        m_Dirty = true;
    }
    auto* top = static_cast<QSGImageNode*>(bands->childAtIndex(0));
    auto* middle = static_cast<QSGImageNode*>(bands->childAtIndex(1));
    auto* bottom = static_cast<QSGImageNode*>(bands->childAtIndex(2));
    const int bottomRow = pixels.height() - edgeRows;
    if (m_Dirty) {
        top->setTexture(PaintRows(pixels, 0, edgeRows));
        const QImage rows = PictureOfRows(pixels, edgeRows, MiddleRows);
        m_OpaqueMiddle = qAlpha(rows.pixel(rows.width() / 2, 0)) == 255;
        middle->setTexture(window()->createTextureFromImage(rows, QQuickWindow::TextureHasAlphaChannel));
        bottom->setTexture(PaintRows(pixels, bottomRow, edgeRows));
        m_Dirty = false;
    }
    const auto unitsAt = [rowsPerUnit](int row) { return row / rowsPerUnit; };
    // The software renderer smooths the edges of each picture it draws, so that where two bands meet at a fraction of a
    // pixel both fade and the table shows through in a line. There an opaque middle, whose rows are those of the edges
    // next to it, reaches a pixel under each of its neighbours; a see-through one would darken the rows it shares.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const int overlap = software && m_OpaqueMiddle ? 1 : 0;
    top->setRect(QRectF(0, 0, size.width(), unitsAt(edgeRows)));
    middle->setRect(QRectF(0, unitsAt(edgeRows - overlap), size.width(),
                           unitsAt(bottomRow + overlap) - unitsAt(edgeRows - overlap)));
    bottom->setRect(QRectF(0, unitsAt(bottomRow), size.width(), size.height() - unitsAt(bottomRow)));
    return bands;
}

void CrispItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemVisibleHasChanged && data.boolValue && m_Dirty)
        update();
    QQuickItem::itemChange(change, data);
}

QSGImageNode* CrispItem::MakeNode() const {
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    return node;
}

QSGTexture* CrispItem::PaintRows(QSize pixels, int firstRow, int rows) {
    return window()->createTextureFromImage(PictureOfRows(pixels, firstRow, rows),
                                            QQuickWindow::TextureHasAlphaChannel);
}

QImage CrispItem::PictureOfRows(QSize pixels, int firstRow, int rows) {
    // The same picture that a QQuickPaintedItem paints, scaled from the item's units to the texture's pixels.
    QImage picture(pixels.width(), rows, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (antialiasing())
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QSizeF size = Canvas().size();
    painter.translate(0, -firstRow);
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    paint(&painter);
    painter.end();
    return picture;
}

void CrispItem::releaseResources() {
    m_Dirty = true;
}

} // namespace tavrin::ui
