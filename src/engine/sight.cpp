#include "engine/sight.h"

#include "engine/stage.h"

namespace tavrin {

Sight::Sight(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Sight::marginChanged, this, &Sight::Changed);
    Follow(parent);
}

Sight::~Sight() {
    Follow(nullptr);
    if (Stage::Exists())
        Stage::Instance().Forget(*this);
}

void Sight::SetHidden(bool hidden) {
    if (std::exchange(m_Hidden, hidden) != hidden)
        emit hiddenChanged();
}

QRectF Sight::Reach(const QQuickItem& item) const {
    // Its bounds as laid out, without the parent's own scale or turn, which the margin allows for.
    const QQuickItem* parent = parentItem();
    if (!parent || !parent->parentItem())
        return {};
    const QRectF bounds = QRectF(parent->position(), parent->size()).adjusted(-m_Margin, -m_Margin, m_Margin, m_Margin);
    return parent->parentItem()->mapRectToItem(&item, bounds);
}

void Sight::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        Follow(data.item);
    if (change == ItemParentHasChanged || change == ItemSceneChange || change == ItemVisibleHasChanged)
        Changed();
}

void Sight::Follow(QQuickItem* parent) {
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
    if (Stage::Exists())
        Stage::Instance().Judge(*this);
}

} // namespace tavrin
