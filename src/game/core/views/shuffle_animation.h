#pragma once

#include "engine/clock.h"
#include "game/core/ports/action.h"

namespace tavrin::cindra {

class TableView;

/// One movement of the shuffle.
inline constexpr Seconds ShuffleAnimationTime{5.0 / 6};

/// Gathers the hidden cards, riffles them and deals them out again. `redeal` is called in between, and must give each
/// column its new cards. The cards for the stock are left lying over it. Stopped, it leaves every card at its size.
Task<> AnimateShuffle(TableView& table, Action redeal);

} // namespace tavrin::cindra
