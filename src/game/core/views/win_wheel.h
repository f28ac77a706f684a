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

    /// How many cards have begun to leave their foundations by `time`, in seconds.
    Q_INVOKABLE int leavingBy(qreal time) const;

signals:
    void modelChanged();
    void shapeChanged();

private:
    // When the first card leaves, and each next one after it.
    static constexpr double FirstLeaves = 0.15;
    static constexpr double NextLeaves = 0.028;

    void Follow();
    void updatePolish() override;

    CardAnimController* m_Model = nullptr;
    QPointF m_Centre;
    qreal m_Radius = 0;
    qreal m_ReachOnLeaving = 0;
};

} // namespace tavrin::cindra
