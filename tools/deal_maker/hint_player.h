#pragma once

#include "game/core/rules/game_state.h"

#include <vector>

namespace tavrin::cindra::deal_maker {

struct HintGame {
    std::vector<hint::Move> Moves;
    bool IsWon = false;
};

// Plays as someone who takes every hint, until the game is won or the hints run out or go round in circles.
HintGame PlayEveryHint(hint::GameState state);

} // namespace tavrin::cindra::deal_maker
