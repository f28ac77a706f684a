#pragma once

#include "game/core/rules/game_state.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The one-line JSON texts in which a position and its undo list are saved.
namespace tavrin::cindra::hint {

struct SavedFormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ToJson(const GameState& gameState);
std::string ToJson(std::span<const Move> moves);

// None for an empty text or null. Throws SavedFormError unless the text is 13 piles of the 52 cards and a step of 1
// or 3.
std::optional<GameState> ReadGameState(std::string_view json);
// Empty for an empty text or null. Throws SavedFormError unless the text is a list of moves of real cards and piles.
std::vector<Move> ReadMoves(std::string_view json);

} // namespace tavrin::cindra::hint
