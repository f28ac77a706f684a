/*
 * Draws an SVG as a mask and fills it with one colour; a new name loads the picture, and a change
 * of name, colour or angle asks for a redraw.
 */
#include "ui/icon.h"

#include "engine/resources.h"
#include "engine/text.h"

#include <QPainter>

namespace tavrin::ui {
namespace {

constexpr qreal DefaultSize = 24;

} // namespace

Icon::Icon(QQuickItem* parent) : CrispItem(parent) {
    connect(this, &Icon::nameChanged, this, &Icon::Load);
    for (const auto signal : {&Icon::nameChanged, &Icon::colorChanged, &Icon::angleChanged})
        connect(this, signal, this, &Icon::Redraw);
    SetSize(DefaultSize);
}

void Icon::Load() {
    if (!m_Name.isEmpty())
        m_Drawing.load(ToQString(AssetPath("art/icons/" + m_Name.toStdString() + ".svg").native()));
}

void Icon::paint(QPainter* painter) {
    if (m_Name.isEmpty())
        return;

    painter->save();
    painter->translate(Canvas().center());
    painter->rotate(m_Angle);
    m_Drawing.render(painter, Canvas().translated(-Canvas().center()));
    painter->restore();
    // SourceIn keeps the alpha already painted and swaps its colour, so blank pixels stay blank.
    // The rotation is undone first, or a turned rectangle would miss the corners.
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(Canvas(), m_Color);
}

} // namespace tavrin::ui
