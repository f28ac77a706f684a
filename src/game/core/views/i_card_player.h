#pragma once

namespace tavrin::cindra {

class Card;
class CardsContainerController;

/// Decides what a touch on the table comes to.
class ICardPlayer {
public:
    virtual ~ICardPlayer() = default;

    /// Moves the card to `target`, or without one wherever is best. False when there is no such move.
    virtual bool TryToMakeMove(Card& card, const CardsContainerController* target) = 0;
    /// Puts every card back in its place.
    virtual void InvalidMove() = 0;
    /// The card has been lifted: those that lie on it must follow.
    virtual void BeginDrag(Card& card) = 0;
    virtual void TurnStock() = 0;
};

} // namespace tavrin::cindra
