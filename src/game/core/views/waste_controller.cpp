/*
 * Places the waste's cards: those in the fan are set apart sideways by their distance from the
 * top, and all others lie at the pile's own position. With an offset of 20, the third card from
 * the top is moved by 40.
 */
#include "game/core/views/waste_controller.h"

#include "game/core/views/table_layout.h"

namespace tavrin::cindra {

WasteController::WasteController(QQuickItem& table, const TableLayout& layout)
    : CardsContainerController(hint::CardsContainer::Waste, table, layout.CardSize), m_SideOffset(layout.SideOffset) {
    CreateLooks({});
}

std::optional<int> WasteController::PlaceInFan(const Card& card) const {
    const auto found = std::find(Cards().rbegin(), Cards().rend(), &card);
    const int place = static_cast<int>(found - Cards().rbegin());
    // An absent card gets the pile's size as its place, which in a short pile can be below the
    // step, so it needs its own test.
    if (found == Cards().rend() || place >= GetClickCardsStep(DrawMode))
        return std::nullopt;
    return place;
}

QPointF WasteController::GetCardTargetPosition(const Card& card, bool) const {
    return position() + QPointF(m_SideOffset * PlaceInFan(card).value_or(0), 0);
}

} // namespace tavrin::cindra
