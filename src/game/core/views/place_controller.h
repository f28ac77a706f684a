#pragma once

#include "game/core/views/cards_container_controller.h"

namespace tavrin::cindra {

class TableLayout;

/// A column of the tableau. It reaches to the bottom of the table, so a card can be dropped anywhere on it.
class PlaceController : public CardsContainerController {
    Q_OBJECT

public:
    PlaceController(hint::CardsContainer container, QQuickItem& table, const TableLayout& layout);

    QPointF GetCardTargetPosition(const Card& card, bool includeFaceDown = true) const override;

    /// Takes other cards and leaves each where it is.
    void UpdateCardsData(std::vector<Card*> actualCards, const hint::Pile& cardsInfo);
    /// Sends the open cards to `offset` below their slots.
    void MoveDownCards(double offset, Seconds movingTime, bool includeFaceDown);
    std::vector<std::pair<Card*, QPointF>> GetAllCardsPos() const;

private:
    const TableLayout& m_Layout;
};

} // namespace tavrin::cindra
