#pragma once

#include "game/core/ports/action.h"

namespace tavrin::cindra {

/// Presents the rewards of the cup that a win has reached. The table has credited them already.
class IRewardMenu {
public:
    virtual ~IRewardMenu() = default;

    /// Opens the panel, which only its collect button leaves.
    virtual void Init(Action onCollect) = 0;
    /// Flies the rewards to their buttons and closes the panel.
    virtual void Animate() = 0;
};

} // namespace tavrin::cindra
