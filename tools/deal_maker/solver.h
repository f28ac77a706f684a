#pragma once

#include "deal_maker/solution.h"
#include "game/core/rules/draw_mode.h"

#include <optional>
#include <vector>

namespace tavrin::cindra::deal_maker {

struct Solution {
    std::vector<Step> Steps;
    int PositionsSearched = 0;
};

// A depth-first search with all cards known. It gives up after a fixed number of positions and never takes a card off
// a home, so finding no solution does not show that there is none.
std::optional<Solution> Solve(const DeckConfig& deck, DrawMode mode);

} // namespace tavrin::cindra::deal_maker
