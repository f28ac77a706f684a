#pragma once

#include "ui/crisp_item.h"

namespace tavrin::ui {

/// Use it wherever a `Rectangle` would have a radius: scaled into the window, the software renderer gives those jagged
/// corners and seams. `RoundedRect { radius: Theme.radius; color: Theme.paper; borderColor: Theme.line }`
class RoundedRect : public CrispItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius MEMBER m_Radius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color MEMBER m_Color NOTIFY colorChanged)
    Q_PROPERTY(QColor topColor MEMBER m_TopColor NOTIFY topColorChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_BorderColor NOTIFY borderChanged)
    Q_PROPERTY(qreal borderWidth MEMBER m_BorderWidth NOTIFY borderChanged)

public:
    explicit RoundedRect(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void radiusChanged();
    void colorChanged();
    void topColorChanged();
    void borderChanged();

private:
    qreal EdgeDepth() const override;
    QBrush Fill() const;
    QPainterPath Outline(qreal inset) const;

    qreal m_Radius = 0;
    QColor m_Color = Qt::white;
    QColor m_TopColor; ///< When set, the fill fades from it to `color`.
    QColor m_BorderColor = Qt::transparent;
    qreal m_BorderWidth = 1;
};

} // namespace tavrin::ui
