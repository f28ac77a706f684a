#pragma once

#include "game/core/rules/card_info.h"
#include "game/core/rules/cards_container.h"
#include "game/core/rules/deck_config.h"
#include "game/core/rules/move.h"
#include "game/core/rules/random_range.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace tavrin::cindra::hint {

// One position of Klondike, as a plain value: a copy shares nothing with its original.
class GameState {
public:
    // Deals pile by pile from the end of the deck. `clickCardsStep` is 1 or 3.
    GameState(const DeckConfig& deckConfig, int clickCardsStep);
    // Adopts the piles; one that is not listed is empty.
    GameState(const std::map<CardsContainer, Pile>& cardsLocation, int clickCardsStep);

    int ClickCardsStep() const { return m_ClickCardsStep; }
    // Unknown gives an empty pile.
    const Pile& GetCardsContainer(CardsContainer containerKey) const { return m_CardsLocation[Slot(containerKey)]; }
    static constexpr const auto& GetCardContainerKeys() { return AllContainers; }
    CardsContainer GetCardContainerKey(std::optional<CardInfo> card) const;
    // Counted from the bottom; -1 when the pile does not hold the card.
    static int GetCardIndex(const Pile& container, const CardInfo& card);

    bool IsGameComplete() const;
    // Nothing is hidden any more, and the stock cannot withhold a card.
    bool IsAutoWinPossible() const;
    std::vector<CardInfo> PlayingCards() const;
    // The stock and waste cards that turning the stock brings to the top of the waste.
    std::vector<CardInfo> DeckPossibleCards() const;
    std::optional<CardInfo> NextStackCard() const;
    bool IsNextCardFaceDown(const CardInfo& card) const;
    bool IsFirstPlaceCard(const CardInfo& card) const;
    // Whether some King would still have a use for one more empty place.
    bool HasMeaningEmptyPlace() const;
    int GetPlacesFaceDownCardsCount() const;

    bool CanMakeMove(std::optional<CardInfo> card, CardsContainer target) const;
    // A tap on the stock: a turn, or a recycle when the stock is empty.
    Move GetTurnStockMove() const;
    // An illegal move changes nothing.
    void MakeMove(const Move& move);
    // Takes back the move that was made last.
    void UndoMove(const Move& move);

    // The shuffle booster: deals the hidden cards and the waste anew. Homes and open place cards stay.
    void Reshuffle(const RandomRange& random);
    // `size` amounts that add up to `sum`. All but one are at least 1; that one may fall below.
    static std::vector<int> GetRandomArrayWithSum(int size, int sum, const RandomRange& random);

    // Moves cards without asking whether that is legal, and without turning any over.
    void ChangeCardPosition(std::optional<CardInfo> card, CardsContainer target);
    // Turns over what a move has uncovered, and marks what may be picked up.
    void SetToValidState();
    // A copy in its valid state, which the original is not straight after Reshuffle.
    GameState Copy() const;

    // The same cards in the same places, showing the same sides.
    bool operator==(const GameState& other) const;

private:
    static constexpr std::size_t Slot(CardsContainer key) { return static_cast<std::size_t>(key); }
    static void SetContainerCardsState(Pile& container, bool isPlayable, bool isFaceDown);
    static void TurnOver(Pile& from, Pile& onto);

    Pile& At(CardsContainer key) { return m_CardsLocation[Slot(key)]; }
    bool CanMoveToHome(const CardInfo& card, const Pile& home) const;
    void MoveCard(const CardInfo& card, CardsContainer target);
    void RestoreUncoveredCard(const Move& move);
    void UndoTurn(const CardInfo& firstTurned);

    std::array<Pile, AllContainers.size() + 1> m_CardsLocation; // by CardsContainer; that of Unknown stays empty
    int m_ClickCardsStep;
};

} // namespace tavrin::cindra::hint
