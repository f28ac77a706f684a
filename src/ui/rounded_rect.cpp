/*
 * Paints a rounded box: a plain or fading fill first, then a border over it when its width and
 * alpha are above zero.
 */
#include "ui/rounded_rect.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tavrin::ui {

RoundedRect::RoundedRect(QQuickItem* parent) : CrispItem(parent) {
    for (const auto signal : {&RoundedRect::radiusChanged, &RoundedRect::colorChanged, &RoundedRect::topColorChanged,
                              &RoundedRect::borderChanged})
        connect(this, signal, this, &RoundedRect::Redraw);
}

void RoundedRect::paint(QPainter* painter) {
    painter->fillPath(Outline(0), Fill());
    // A pen straddles its path, so an inset of half the width keeps the border inside.
    if (m_BorderWidth > 0 && m_BorderColor.alpha() > 0)
        painter->strokePath(Outline(m_BorderWidth / 2), QPen(m_BorderColor, m_BorderWidth));
}

qreal RoundedRect::EdgeDepth() const {
    // A fade changes every row it spans.
    return m_TopColor.isValid() ? -1 : std::max(m_Radius, m_BorderWidth);
}

QBrush RoundedRect::Fill() const {
    if (!m_TopColor.isValid())
        return m_Color;
    // The fade ends at 70% of the height; the rows below keep m_Color.
    QLinearGradient fade(0, 0, 0, height() * 0.7);
    fade.setStops({{0, m_TopColor}, {1, m_Color}});
    return fade;
}

QPainterPath RoundedRect::Outline(qreal inset) const {
    // Capped at half the shorter side: 100 by 20 with a radius of 50 gives 10. Taking off the
    // inset keeps the border's curve parallel to the fill's.
    const qreal radius = std::min({m_Radius, width() / 2, height() / 2}) - inset;
    QPainterPath outline;
    outline.addRoundedRect(Canvas().adjusted(inset, inset, -inset, -inset), radius, radius);
    return outline;
}

} // namespace tavrin::ui
