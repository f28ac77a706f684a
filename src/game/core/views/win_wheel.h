#pragma once

#include "ui/arranger.h"

namespace tavrin::cindra {

class CardAnimController;

/// Moves the cards of the win animation, which are its children, in the order in which they leave: each waits on its
/// foundation, swings into the wheel, turns with it, and is flung out of it. A card's `index` is its place.
class WinWheel : public ui::Arranger {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CardAnimController* model MEMBER m_Model NOTIFY modelChanged)
    Q_PROPERTY(QPointF centre MEMBER m_Centre NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius MEMBER m_Radius NOTIFY shapeChanged)
    /// How far beyond the wheel the cards fly as they leave it.
    Q_PROPERTY(qreal reachOnLeaving MEMBER m_ReachOnLeaving NOTIFY shapeChanged)

public:
    explicit WinWheel(QQuickItem* parent = nullptr);

signals:
    void modelChanged();
    void shapeChanged();

private:
    void Follow();
    void updatePolish() override;

    CardAnimController* m_Model = nullptr;
    QPointF m_Centre;
    qreal m_Radius = 0;
    qreal m_ReachOnLeaving = 0;
};

} // namespace tavrin::cindra
