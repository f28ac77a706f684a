#include "engine/cover.h"

#include "engine/occlusion.h"

namespace tavrin {

Cover::Cover(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Cover::seeThroughChanged, this, &Cover::Changed);
    connect(this, &Cover::dimmingChanged, this, &Cover::Changed);
}

Cover::~Cover() {
    m_Active = false;
    Changed();
}

void Cover::SetActive(bool active) {
    if (std::exchange(m_Active, active) == active)
        return;
    Changed();
    emit activeChanged();
}

void Cover::SetVeiled(bool veiled) {
    if (std::exchange(m_Veiled, veiled) != veiled)
        emit veiledChanged();
}

void Cover::SetDimmingTaken(bool taken) {
    if (std::exchange(m_DimmingTaken, taken) != taken)
        emit dimmingTakenChanged();
}

void Cover::SetVeil(QColor veil) {
    if (std::exchange(m_Veil, veil) != veil)
        emit veilChanged();
}

void Cover::SetSolid(QQuickItem* solid) {
    if (m_Solid == solid)
        return;
    for (const auto& connection : m_SolidMoves)
        disconnect(connection);
    m_SolidMoves.clear();
    m_Solid = solid;
    if (solid)
        for (const auto change :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
            m_SolidMoves.push_back(connect(solid, change, this, &Cover::Changed));
    Changed();
    emit solidChanged();
}

void Cover::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The visibility is the effective one, so that a view that shows, or is taken from where it was made out of sight,
    // brings it along, as a view that comes into the window does. A view's own move between layers does not reach here:
    // the layers tell of that.
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged || change == ItemSceneChange)
        Changed();
}

void Cover::Changed() {
    if (Occlusion::Exists())
        Occlusion::Instance().Update(*this);
}

} // namespace tavrin
