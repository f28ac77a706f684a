/*
 * Decides whether a card may go to a pile, carries moves out on the piles and takes them back.
 * MakeMove asks CanMakeMove, lets ChangeCardPosition turn the stock, recycle the waste or move
 * cards, and ends in SetToValidState. UndoMove picks the opposite action from what the Move
 * recorded and ends the same way. The back of each pile is its top card.
 */
#include "game/core/rules/game_state.h"

namespace tavrin::cindra::hint {
namespace {

bool CanMoveToPlace(const CardInfo& card, const Pile& place) {
    if (place.empty())
        return card.Value() == KingValue;
    // Red 6 fits on black 7: the colours differ and 7 == 6 + 1.
    return place.back().Colour() != card.Colour() && place.back().Value() == card.Value() + 1;
}

void MoveTopCard(Pile& from, Pile& onto) {
    onto.push_back(from.back());
    from.pop_back();
}

} // namespace

using enum CardsContainer;

bool GameState::CanMakeMove(std::optional<CardInfo> card, CardsContainer target) const {
    if (target == Stock) {
        // Stock as a target means recycling the waste, which has to wait until the stock is empty.
        // A card is optional here, but one that is given must lie in the waste.
        const Pile& waste = GetCardsContainer(Waste);
        return GetCardsContainer(Stock).empty() && !waste.empty() && (!card || GetCardIndex(waste, *card) >= 0);
    }
    if (!card)
        return false;
    if (target == Waste)
        return card == NextStackCard();
    if (card->IsFaceDown)
        return false;
    if (IsHomeContainer(target))
        return CanMoveToHome(*card, GetCardsContainer(target));
    return IsPlaceContainer(target) && CanMoveToPlace(*card, GetCardsContainer(target));
}

bool GameState::CanMoveToHome(const CardInfo& card, const Pile& home) const {
    const bool isNext = home.empty() ? card.Value() == AceValue
                                     : home.back().Suit() == card.Suit() && home.back().Value() + 1 == card.Value();
    if (!isNext)
        return false;
    const CardsContainer source = GetCardContainerKey(card);
    // A home takes a single card, so a card in a place must be the top one, or it would be pulled
    // out from under its run.
    return !IsPlaceContainer(source) || GetCardsContainer(source).back() == card;
}

Move GameState::GetTurnStockMove() const {
    const auto next = NextStackCard();
    return Move(next, next ? Waste : Stock, *this);
}

void GameState::MakeMove(const Move& move) {
    if (!CanMakeMove(move.ActionCard, move.Target))
        return;
    ChangeCardPosition(move.ActionCard, move.Target);
    SetToValidState();
}

void GameState::ChangeCardPosition(std::optional<CardInfo> card, CardsContainer target) {
    const CardsContainer source = GetCardContainerKey(card);
    if (target == Waste && source == Stock) {
        // With a step of 3 and two cards left, only two are turned.
        for (int turned = 0; turned < m_ClickCardsStep && !At(Stock).empty(); ++turned)
            MoveTopCard(At(Stock), At(Waste));
    } else if (target == Stock && (!card || source == Waste)) {
        TurnOver(At(Waste), At(Stock));
    } else if (card) {
        MoveCard(*card, target);
    }
}

// A card that goes to a place takes the cards above it along.
void GameState::MoveCard(const CardInfo& card, CardsContainer target) {
    const CardsContainer source = GetCardContainerKey(card);
    // Besides unknown piles, this rules out a pile as its own target, since a vector must not
    // insert a range of itself.
    if (source == Unknown || target == Unknown || source == target)
        return;
    Pile& from = At(source);
    const auto first = from.begin() + GetCardIndex(from, card);
    // From 9, 8, 7 in a place, moving the 8 to another place takes the 7 too.
    const auto last = IsPlaceContainer(target) ? from.end() : first + 1;
    // The copy comes before the erase, because both iterators point into the source pile.
    At(target).insert(At(target).end(), first, last);
    from.erase(first, last);
}

void GameState::TurnOver(Pile& from, Pile& onto) {
    // Reversing keeps the drawing order: a waste of 1, 2, 3 with 3 on top becomes a stock of 3, 2,
    // 1, from which 1 is turned first again.
    onto.insert(onto.end(), from.rbegin(), from.rend());
    from.clear();
}

void GameState::UndoMove(const Move& move) {
    // The target tells a recycle, not where its card lies now: a shuffle may have put that card anywhere.
    if (move.Target == Stock || !move.ActionCard) {
        TurnOver(At(Stock), At(Waste));
    } else if (move.ActionCardContainerKey == Stock) {
        UndoTurn(*move.ActionCard);
    } else {
        // This has to come first, while the back of the source is still the uncovered card and not
        // the returned one.
        RestoreUncoveredCard(move);
        MoveCard(*move.ActionCard, move.ActionCardContainerKey);
    }
    SetToValidState();
}

void GameState::UndoTurn(const CardInfo& firstTurned) {
    // Going back until the first turned card is on the stock needs no count, so a short last turn
    // is undone correctly too.
    while (!At(Waste).empty()) {
        MoveTopCard(At(Waste), At(Stock));
        if (At(Stock).back() == firstTurned)
            return;
    }
}

void GameState::RestoreUncoveredCard(const Move& move) {
    Pile& source = At(move.ActionCardContainerKey);
    if (source.empty() || !move.PreviousCard)
        return;
    // A card can only have lain on one that it does not fit while that one was hidden.
    const bool fitsBack = CanMakeMove(move.ActionCard, move.ActionCardContainerKey);
    source.back().IsFaceDown = move.PreviousCard->IsFaceDown || !fitsBack;
    source.back().IsPlayable = move.PreviousCard->IsPlayable;
}

} // namespace tavrin::cindra::hint
