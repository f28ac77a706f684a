#pragma once

#include "game/core/rules/game_state.h"

#include <span>

namespace tavrin::cindra::deal_maker {

// A card goes to a pile. The turns of the stock that it takes to reach the card are implied, which makes a solution
// for draw three one for draw one as well.
struct Step {
    CardType Card;
    hint::CardsContainer Target;
};

// Whether the steps win the game, playing only moves that the game itself offers the player.
bool Wins(hint::GameState state, std::span<const Step> steps);

} // namespace tavrin::cindra::deal_maker
