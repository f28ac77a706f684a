#pragma once

#include "ui/arranger.h"

namespace tavrin::ui {

/// Moves the pieces of a shower of paper, which are its children, as `time` goes from 0 to 1. A piece's `index`
/// chooses its lane, its start and its spin.
class ConfettiFall : public Arranger {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal time MEMBER m_Time NOTIFY timeChanged)

public:
    explicit ConfettiFall(QQuickItem* parent = nullptr);

    /// The indices of `count` pieces in the order in which they start to fall.
    Q_INVOKABLE QList<int> byStart(int count) const;
    /// The `time` at which the piece of `index` starts to fall.
    Q_INVOKABLE static qreal startOf(int index);

signals:
    void timeChanged();

private:
    void updatePolish() override;

    qreal m_Time = 0;
};

} // namespace tavrin::ui
