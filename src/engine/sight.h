#pragma once

#include <QQuickItem>

namespace tavrin {

/// Says whether its parent is out of sight, lying under an opaque cover or wholly under the card of a popup at rest, so
/// that what moves there may rest rather than draw frames that nobody sees. `margin` is how far the parent may reach
/// beyond the bounds that it is laid out in, as it grows or swings:
///
///     Picture { id: badge; Sight { id: sight; margin: 7 } SequentialAnimation on beat { running: !sight.hidden } }
///
/// It is judged as covers come and go, as the card or the parent change their size or place, and as the backdrop comes
/// to show at the window's edges or no longer does.
class Sight : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal margin MEMBER m_Margin NOTIFY marginChanged)
    Q_PROPERTY(bool hidden READ IsHidden NOTIFY hiddenChanged)

public:
    explicit Sight(QQuickItem* parent = nullptr);
    ~Sight() override;

    bool IsHidden() const { return m_Hidden; }
    /// Whether all that its parent may reach lies within `card`, a rectangle whose corners are rounded by its
    /// `radius`.
    bool LiesWithin(const QQuickItem& card) const;

signals:
    void marginChanged();
    void hiddenChanged();

private:
    friend class Occlusion;

    void SetHidden(bool hidden);
    /// Where its parent may reach, in the coordinates of `item`; empty without a parent.
    QRectF Reach(const QQuickItem& item) const;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void Follow(QQuickItem* parent);
    void Changed();

    qreal m_Margin = 0;
    bool m_Hidden = false;
    QMetaObject::Connection m_Moves[4];
};

} // namespace tavrin
