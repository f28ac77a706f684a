#include "game/core/views/win_wheel.h"

#include "game/core/views/card_anim_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin::cindra {

// Time moves many times a frame, and the cards move in the next frame's polish.
WinWheel::WinWheel(QQuickItem* parent) : Arranger(parent) {
    connect(this, &WinWheel::modelChanged, this, &WinWheel::Follow);
    connect(this, &WinWheel::shapeChanged, this, &QQuickItem::polish);
}

void WinWheel::Follow() {
    if (m_Model)
        connect(m_Model, &CardAnimController::timeChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    polish();
}

int WinWheel::leavingBy(qreal time) const {
    return time < FirstLeaves ? 0 : static_cast<int>(std::floor((time - FirstLeaves) / NextLeaves)) + 1;
}

void WinWheel::updatePolish() {
    if (!m_Model)
        return;

    const double time = m_Model->Time();
    const double hand = m_Model->IsLeftHanded() ? -1 : 1;
    const QSizeF size = m_Model->CardSize();
    const auto count = static_cast<double>(m_Model->Homes().size());
    // From 0 to 1 over `length` seconds from `start`.
    const auto phase = [time](double start, double length) { return std::clamp((time - start) / length, 0.0, 1.0); };
    // In degrees from the top. The wheel has made one turn by the time the last card joins it, and then slows down.
    const double turned = 560 * (1 - std::exp(-time / 1.7)) + 12 * time;

    for (const auto& [item, index] : Children()) {
        if (index < 0 || index >= std::ssize(m_Model->Homes()))
            continue;
        const QPointF home = m_Model->Homes()[static_cast<std::size_t>(index)];
        const double flight = phase(FirstLeaves + index * NextLeaves, 0.55);
        const double joined = 1 - std::pow(1 - flight, 3);
        const double fall = phase(4.2 + index * 0.01, 0.65);
        const double reach = m_Radius + m_ReachOnLeaving * fall * fall;
        const double angle = hand * (turned - index * 360 / count - 90);
        const double radians = angle * std::numbers::pi / 180;
        const QPointF onWheel = m_Centre + QPointF(std::sin(radians) * reach - size.width() / 2,
                                                   -std::cos(radians) * reach - size.height() / 2);

        item->setVisible(fall < 1);
        item->setPosition(home + (onWheel - home) * joined);
        item->setOpacity(std::min(1.0, 5 * (1 - fall)));
        item->setRotation(angle * joined + hand * fall * (index % 5 - 2) * 60);
        // Each card covers its left neighbour, so that every rank shows. One that waits lies under those that leave
        // first.
        item->setZ(flight > 0 ? 3 - hand * index / count : 1 - index / count);
    }
}

} // namespace tavrin::cindra
