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

// An entry of the undo list, with the points that its move earned. Games saved before the points were kept have none.
struct UndoItem {
    hint::Move Move;
    std::optional<int> Points;

    bool operator==(const UndoItem&) const = default;
};

std::string ToJson(const GameState& gameState);
// The points are a member that older readers pass over.
std::string ToJson(std::span<const UndoItem> items);

// None for an empty text or null. Throws SavedFormError unless the text is 13 piles of the 52 cards and a step of 1
// or 3.
std::optional<GameState> ReadGameState(std::string_view json);
// Empty for an empty text or null. Throws SavedFormError unless the text is a list of moves of real cards and piles.
std::vector<UndoItem> ReadUndoItems(std::string_view json);

} // namespace tavrin::cindra::hint
