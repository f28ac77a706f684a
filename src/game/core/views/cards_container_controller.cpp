/*
 * Keeps the cards of one pile and sends them to their slots. UpdateCards adopts the new cards,
 * moves each one and counts the arrivals; when the last is in, the waiting callbacks run and
 * OnMoved follows. Derived piles change the layout through GetCardTargetPosition.
 */
#include "game/core/views/cards_container_controller.h"

#include "engine/stage.h"
#include "engine/text.h"
#include "game/core/views/card.h"

namespace tavrin::cindra {

CardsContainerController::CardsContainerController(hint::CardsContainer container, QQuickItem& table, QSizeF cardSize)
    : m_Container(container) {
    setObjectName(ToQString(ToString(container)));
    m_HintPlace.setObjectName(objectName());
    setSize(cardSize);
    setParentItem(&table);
    // The layer above the table has the table's coordinates.
    m_HintPlace.setSize(cardSize);
    m_HintPlace.setParentItem(&Stage::Instance().LayerItem(Layer::TableTop));
}

void CardsContainerController::CreateLooks(const QString& well) {
    m_Well = View(*this, "Cindra.Views/PileWell", nullptr, {{"kind", well}});
    m_Hint = View(m_HintPlace, "Cindra.Views/HintGlow", this);
}

// Needs a state in cardsInfo for each card, as at() throws when one is lacking. The former count
// is kept for HasGrown.
void CardsContainerController::Adopt(std::vector<Card*> cards, const hint::Pile& cardsInfo, bool animate,
                                     Seconds flipDelay) {
    m_LastCardsCount = std::exchange(m_Cards, std::move(cards)).size();
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        // Counting from 1 draws each card above those before it.
        m_Cards[i]->SetGameParent(*this, static_cast<int>(i) + 1);
        m_Cards[i]->UpdateValue(cardsInfo.at(i), animate, flipDelay);
    }
}

void CardsContainerController::UpdateCards(std::vector<Card*> newCards, const hint::Pile& cardsInfo,
                                           Action onMovedCallback, CardMotion motion) {
    Adopt(std::move(newCards), cardsInfo, true, motion.HasFlipDelay ? CardsMovingTime : 0s);
    if (onMovedCallback)
        m_OnCardsUpdate.push_back(std::move(onMovedCallback));

    // One more than there are cards, so that the update cannot complete before each has been sent.
    m_MovingCardsCount = static_cast<int>(m_Cards.size()) + 1;
    for (Card* card : m_Cards)
        card->Move(GetCardTargetPosition(*card), motion.ForceMove ? 0s : CardsMovingTime, motion.ChangeMovingParent,
                   [this] { WailUpdateAllCards(); });
    WailUpdateAllCards();
}

void CardsContainerController::WailUpdateAllCards() {
    if (--m_MovingCardsCount > 0)
        return;
    // The list is emptied before the calls, so a callback may start another update and add to a
    // fresh one.
    for (const Action& callback : std::exchange(m_OnCardsUpdate, {}))
        callback();
    if (!m_Cards.empty())
        emit OnMoved();
}

void CardsContainerController::Clear() {
    m_Cards.clear();
    // Those callbacks are dropped without being called.
    m_OnCardsUpdate.clear();
}

void CardsContainerController::SetOrigin(QPointF origin) {
    if (origin == position())
        return;
    setPosition(origin);
    // The glow's place is not a child of the pile, so it has to be moved along by hand.
    m_HintPlace.setPosition(origin);
    // Comes after setPosition, from which the slots are worked out.
    UpdateCards(m_Cards, GetCardsStack(), {}, {.ForceMove = true});
}

hint::Pile CardsContainerController::GetCardsStack() const {
    hint::Pile stack;
    std::ranges::transform(m_Cards, std::back_inserter(stack), &Card::Info);
    return stack;
}

QPointF CardsContainerController::GetCardTargetPosition(const Card&, bool) const {
    return position();
}

} // namespace tavrin::cindra
