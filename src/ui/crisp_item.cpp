#include "ui/crisp_item.h"

#include "engine/display.h"

namespace tavrin::ui {

CrispItem::CrispItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &CrispItem::Redraw);
    connect(this, &QQuickItem::heightChanged, this, &CrispItem::Redraw);
    connect(&Display::Instance(), &Display::changed, this, &CrispItem::Redraw);
}

void CrispItem::Redraw() {
    setTextureSize((Canvas().size() * Display::Instance().PixelRatio()).toSize());
    update();
}

} // namespace tavrin::ui
