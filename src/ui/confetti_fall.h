#pragma once

#include <QQuickItem>

#include <vector>

namespace tavrin::ui {

/// Moves the pieces of a shower of paper, which are its children, as `time` goes from 0 to 1. One pass a frame places
/// them all, where a handful of script bindings on each piece would cost several milliseconds. A child's `index`
/// chooses its lane, its start and its spin.
class ConfettiFall : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal time MEMBER m_Time NOTIFY timeChanged)

public:
    explicit ConfettiFall(QQuickItem* parent = nullptr);

signals:
    void timeChanged();

private:
    struct Piece {
        QQuickItem* Item;
        int Index;
    };

    void updatePolish() override;
    void FindPieces();

    qreal m_Time = 0;
    std::vector<Piece> m_Pieces;
    bool m_HasNewChildren = false;
};

} // namespace tavrin::ui
