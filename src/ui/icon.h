#pragma once

#include "ui/crisp_item.h"

#include <QSvgRenderer>

namespace tavrin::ui {

/// A line icon from assets/art/icons in any colour: `Icon { name: "hint"; color: Theme.ink; size: 28 }`.
class Icon : public CrispItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_Name NOTIFY nameChanged)
    Q_PROPERTY(QColor color MEMBER m_Color NOTIFY colorChanged)
    Q_PROPERTY(qreal size READ implicitWidth WRITE SetSize NOTIFY implicitWidthChanged)
    Q_PROPERTY(qreal angle MEMBER m_Angle NOTIFY angleChanged)

public:
    explicit Icon(QQuickItem* parent = nullptr);

    void SetSize(qreal size) { setImplicitSize(size, size); }
    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();
    void angleChanged();

private:
    void Load();

    QString m_Name;
    QSvgRenderer m_Drawing; ///< Read once for each name.
    QColor m_Color = Qt::white;
    qreal m_Angle = 0; ///< Turns the drawing itself, for a picture that stays at its angle; what turns on and on is
                       ///< turned as a whole.
};

} // namespace tavrin::ui
