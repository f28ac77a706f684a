/*
 * Works out the slot of each card in a column by adding up the gaps of the cards below it. The
 * same slots serve to shift the open cards and to report positions.
 */
#include "game/core/views/place_controller.h"

#include "game/core/views/card.h"
#include "game/core/views/table_layout.h"

namespace tavrin::cindra {

PlaceController::PlaceController(hint::CardsContainer container, QQuickItem& table, const TableLayout& layout)
    : CardsContainerController(container, table, layout.CardSize), m_Layout(layout) {
    CreateLooks("king");
    setHeight(layout.Area.bottom() - layout.ColumnsTop);
}

QPointF PlaceController::GetCardTargetPosition(const Card& card, bool includeFaceDown) const {
    const double closedSpacing = includeFaceDown ? m_Layout.ClosedCardSpacing : 0;
    const auto [fromCount, factor] = m_Layout.Compression;
    double offset = 0;
    for (const Card* below : Cards()) {
        // The whole column's count decides, so a card added at the end squeezes the gaps before it
        // too. With a compression of {10, 0.8}, an offset of 100 stays 100 in a column of nine and
        // becomes 80 in one of ten.
        if (below == &card)
            return position() + QPointF(0, std::ssize(Cards()) < fromCount ? offset : offset * factor);
        offset += below->IsFaceDown() ? closedSpacing : m_Layout.OpenCardSpacing;
    }
    // Reached by a card that the column does not hold.
    return position();
}

void PlaceController::UpdateCardsData(std::vector<Card*> actualCards, const hint::Pile& cardsInfo) {
    Adopt(std::move(actualCards), cardsInfo, false, 0s);
}

void PlaceController::MoveDownCards(double offset, Seconds movingTime, bool includeFaceDown) {
    for (Card* card : Cards())
        if (!card->IsFaceDown())
            card->Move(GetCardTargetPosition(*card, includeFaceDown) + QPointF(0, offset), movingTime, false);
}

std::vector<std::pair<Card*, QPointF>> PlaceController::GetAllCardsPos() const {
    std::vector<std::pair<Card*, QPointF>> positions;
    for (Card* card : Cards())
        positions.emplace_back(card, GetCardTargetPosition(*card));
    return positions;
}

} // namespace tavrin::cindra
