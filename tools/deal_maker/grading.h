#pragma once

#include "game/core/rules/deck_config.h"

#include <optional>

namespace tavrin::cindra::deal_maker {

// Where playing every hint wins: in both draw modes, in draw one only, or in neither.
enum class Grade { Simple, Middle, Hard };

struct Proof {
    deal_maker::Grade Grade;
    int Effort; // ranks the deals of one grade, the easiest lowest
};

// Wins the deal in draw one and in draw three under the game's own rules. None when that fails, when the deal is above
// `hardest`, or when it has no grade because the hints win only in draw three.
std::optional<Proof> Prove(const DeckConfig& deck, Grade hardest = Grade::Hard);

} // namespace tavrin::cindra::deal_maker
