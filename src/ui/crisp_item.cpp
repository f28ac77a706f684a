#include "ui/crisp_item.h"

#include "engine/display.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace tavrin::ui {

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
    const QSize size = Canvas().size().toSize();
    const QSize pixels = (Canvas().size() * Display::Instance().PixelRatio()).toSize();
    if (size.isEmpty() || pixels.isEmpty()) {
        delete old;
        return nullptr;
    }

    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_Dirty = true;
    }
    if (m_Dirty) {
        // The same picture that a QQuickPaintedItem paints, scaled from the item's units to the texture's pixels.
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        if (antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
        painter.scale(qreal(pixels.width()) / size.width(), qreal(pixels.height()) / size.height());
        paint(&painter);
        painter.end();
        node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
        m_Dirty = false;
    }
    node->setRect(QRectF({}, size));
    return node;
}

void CrispItem::releaseResources() {
    m_Dirty = true;
}

} // namespace tavrin::ui
