#pragma once

#include "game/core/rules/card_info.h"
#include "game/core/rules/cards_container.h"

#include <optional>
#include <string>

namespace tavrin::cindra::hint {

class GameState;

// A move, with what it takes to undo it. Two are equal when they bring the same card to the same pile.
struct Move {
    std::optional<CardInfo> PreviousCard; // the card directly under ActionCard, as it lay before the move
    CardsContainer ActionCardContainerKey = CardsContainer::Unknown; // where ActionCard came from
    std::optional<CardInfo> ActionCard;              // of a run, the card at its base; a recycle may have none
    CardsContainer Target = CardsContainer::Unknown; // Waste for a stock turn, Stock for a recycle
    int Priority = 0;                                // set by the hint search; above 0 is useful

    Move(std::optional<CardInfo> actionCard, CardsContainer target, const GameState& gameState);
    Move(std::optional<CardInfo> previousCard, CardsContainer actionCardContainerKey,
         std::optional<CardInfo> actionCard, CardsContainer target);

    bool IsUseful() const { return Priority > 0; }

    bool operator==(const Move& other) const { return ActionCard == other.ActionCard && Target == other.Target; }
};

std::string ToString(const Move& move);

} // namespace tavrin::cindra::hint
