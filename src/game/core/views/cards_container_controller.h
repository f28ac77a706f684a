#pragma once

#include "engine/clock.h"
#include "engine/view.h"
#include "game/core/ports/action.h"
#include "game/core/rules/card_info.h"
#include "game/core/rules/cards_container.h"
#include "game/core/views/table_item.h"

namespace tavrin::cindra {

class Card;

/// How the cards get to their places.
struct CardMotion {
    bool HasFlipDelay = false;      ///< A card turns over only once the others have moved off it.
    bool ForceMove = false;         ///< They jump.
    bool ChangeMovingParent = true; ///< They travel above all piles.
};

/// A pile on the table. Its cards lie squarely on each other unless a derived pile spreads them.
class CardsContainerController : public TableItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")

public:
    static constexpr Seconds CardsMovingTime = 160ms;

    hint::CardsContainer Container() const { return m_Container; }
    /// Bottom card first.
    const std::vector<Card*>& Cards() const { return m_Cards; }
    hint::Pile GetCardsStack() const;
    /// Where a dragged card meets the pile.
    QRectF Collider() const { return {position(), size()}; }

    /// Takes the cards, each with its state in `cardsInfo`, and sends them to their slots.
    void UpdateCards(std::vector<Card*> newCards, const hint::Pile& cardsInfo, Action onMovedCallback,
                     CardMotion motion = {});
    /// Lets go of its cards, and of those who wait for them.
    void Clear();

    /// Takes the pile elsewhere, with its cards.
    void SetOrigin(QPointF origin);

    virtual QPointF GetCardTargetPosition(const Card& card, bool includeFaceDown = true) const;

signals:
    /// An update that brought any cards is complete.
    void OnMoved();

protected:
    CardsContainerController(hint::CardsContainer container, QQuickItem& table, QSizeF cardSize);

    /// `well` names the picture of the empty pile, if it has one. QML keeps the type that it first sees of an object,
    /// so this is for the derived constructor to call.
    void CreateLooks(const QString& well);

    void Adopt(std::vector<Card*> cards, const hint::Pile& cardsInfo, bool animate, Seconds flipDelay);
    bool HasGrown() const { return m_Cards.size() > m_LastCardsCount; }

private:
    void WailUpdateAllCards();

    hint::CardsContainer m_Container;
    std::vector<Card*> m_Cards;
    std::size_t m_LastCardsCount = 0;
    int m_MovingCardsCount = 0;
    std::vector<Action> m_OnCardsUpdate;
    /// Where the glow of a hint lies: above the table's picture, over the pile.
    QQuickItem m_HintPlace;
    View m_Well, m_Hint;
};

} // namespace tavrin::cindra
