#include "game/core/views/childs_checker.h"

#include "game/core/views/card.h"
#include "game/core/views/waste_controller.h"

namespace tavrin::cindra {

ChildsChecker::ChildsChecker(CardsContainerController& pile) : m_Pile(pile) {
    connect(&pile, &QQuickItem::childrenChanged, this, &ChildsChecker::Check);
    connect(&pile, &CardsContainerController::OnMoved, this, &ChildsChecker::Check);
}

void ChildsChecker::Check() {
    // A card that is dragged or on its way is no child of the pile, and covers nothing.
    std::vector<Card*> cards;
    for (QQuickItem* child : m_Pile.childItems())
        if (auto* card = qobject_cast<Card*>(child))
            cards.push_back(card);
    std::ranges::sort(cards, {}, &QQuickItem::z);

    const auto* waste = qobject_cast<const WasteController*>(&m_Pile);
    const bool isFanned = waste && waste->DrawMode == DrawMode::DrawThree;
    for (Card* card : cards)
        card->SetCovered(card != cards.back() && !(isFanned && waste->PlaceInFan(*card)));
}

} // namespace tavrin::cindra
