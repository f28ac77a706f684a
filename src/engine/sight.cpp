/*
 * Tracks the place and size of its parent item and asks for a new judgement from Occlusion
 * whenever these, the margin, the scene or the visibility change. The geometry for such a
 * judgement is here too: the parent's bounds with the margin, and whether they lie wholly within a
 * card with rounded corners.
 */
#include "engine/sight.h"

#include "engine/occlusion.h"

#include <algorithm>

namespace tavrin {

Sight::Sight(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Sight::marginChanged, this, &Sight::Changed);
    // The base constructor sets the parent before this object is a Sight, so the itemChange below
    // does not hear of it.
    Follow(parent);
}

Sight::~Sight() {
    Follow(nullptr);
    if (Occlusion::Exists())
        Occlusion::Instance().Forget(*this);
}

void Sight::SetHidden(bool hidden) {
    if (std::exchange(m_Hidden, hidden) != hidden)
        emit hiddenChanged();
}

QRectF Sight::Reach(const QQuickItem& item) const {
    // Its bounds as laid out, without the parent's own scale or turn, which the margin allows for.
    const QQuickItem* parent = parentItem();
    // The parent's position is in the coordinates of its own parent, so without one there is
    // nothing to map. The empty result counts as not within a card.
    if (!parent || !parent->parentItem())
        return {};
    const QRectF bounds = QRectF(parent->position(), parent->size()).adjusted(-m_Margin, -m_Margin, m_Margin, m_Margin);
    return parent->parentItem()->mapRectToItem(&item, bounds);
}

bool Sight::LiesWithin(const QQuickItem& card) const {
    // The card is convex: a rectangle lies in it where its four corners do.
    const qreal radius = std::min(card.property("radius").toReal(), std::min(card.width(), card.height()) / 2);
    const QRectF middle(radius, radius, card.width() - 2 * radius, card.height() - 2 * radius);
    const auto isInside = [&](QPointF point) {
        // A point is inside when it is no further than the radius from the middle. On a card of
        // 100 by 100 with radius 10, (3, 3) is nearest to (10, 10): 49 + 49 = 98 is within 100,
        // while (0, 0) gives 200 and is outside.
        const QPointF nearest(std::clamp(point.x(), middle.left(), middle.right()),
                              std::clamp(point.y(), middle.top(), middle.bottom()));
        const QPointF away = point - nearest;
        return QPointF::dotProduct(away, away) <= radius * radius;
    };
    const QRectF reach = Reach(card);
    return !reach.isEmpty() && isInside(reach.topLeft()) && isInside(reach.topRight()) &&
           isInside(reach.bottomLeft()) && isInside(reach.bottomRight());
}

void Sight::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        Follow(data.item);
    if (change == ItemParentHasChanged || change == ItemSceneChange || change == ItemVisibleHasChanged)
        Changed();
}

void Sight::Follow(QQuickItem* parent) {
    // The former parent is let go first, or its moves would go on asking for judgements.
    for (auto& connection : m_Moves)
        disconnect(connection);
    if (!parent)
        return;
    m_Moves[0] = connect(parent, &QQuickItem::xChanged, this, &Sight::Changed);
    m_Moves[1] = connect(parent, &QQuickItem::yChanged, this, &Sight::Changed);
    m_Moves[2] = connect(parent, &QQuickItem::widthChanged, this, &Sight::Changed);
    m_Moves[3] = connect(parent, &QQuickItem::heightChanged, this, &Sight::Changed);
}

void Sight::Changed() {
    if (Occlusion::Exists())
        Occlusion::Instance().Judge(*this);
}

} // namespace tavrin
