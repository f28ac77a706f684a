#include "ui/icon.h"

#include "engine/display.h"
#include "engine/resources.h"
#include "engine/text.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tavrin::ui {
namespace {

constexpr qreal DefaultSize = 24;

} // namespace

Icon::Icon(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setSmooth(true);
    for (const auto signal : {&Icon::nameChanged, &Icon::colorChanged})
        connect(this, signal, this, &Icon::Redraw);
    for (const auto signal : {&Icon::widthChanged, &Icon::heightChanged})
        connect(this, signal, this, &Icon::Redraw);
    connect(&Display::Instance(), &Display::changed, this, &Icon::Redraw);
    SetSize(DefaultSize);
}

void Icon::paint(QPainter* painter) {
    if (m_Name.isEmpty())
        return;

    QSvgRenderer drawing(ToQString(AssetPath("art/icons/" + m_Name.toStdString() + ".svg").native()));
    painter->setRenderHint(QPainter::Antialiasing);
    drawing.render(painter, boundingRect());
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(boundingRect(), m_Color);
}

void Icon::Redraw() {
    setTextureSize((size() * Display::Instance().PixelRatio()).toSize());
    update();
}

} // namespace tavrin::ui
