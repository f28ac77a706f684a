#pragma once

#include "game/core/ports/action.h"

namespace tavrin::cindra {

/// Warns that leaving the deal breaks the streak. To reject is to leave anyway; to accept is to shuffle and play on.
class IStreakWarning {
public:
    virtual ~IStreakWarning() = default;

    /// Opens the warning. Either button closes it and then runs its actions, in the order in which they were given.
    virtual IStreakWarning& Init(Action onReject, Action onAccept) = 0;
    virtual IStreakWarning& AddOnRejectListener(Action action) = 0;
    virtual IStreakWarning& AddOnAcceptListener(Action action) = 0;
};

} // namespace tavrin::cindra
