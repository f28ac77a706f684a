#pragma once

#include "game/core/ports/action.h"

namespace tavrin::cindra {

/// The bar that shows the win streak on its ladder of cups. The table keeps the streak itself.
class IWinStreak {
public:
    virtual ~IWinStreak() = default;

    /// The streak stands exactly on the cup that was reached last.
    virtual bool IsStreak() const = 0;
    /// The wins that the cup being aimed at takes.
    virtual int ActualGoalWins() const = 0;
    /// The streak that the bar last started to show.
    virtual int ShownWins() const = 0;

    virtual void SetVisibility(bool visible) = 0;
    virtual void AddLose() = 0;
    /// Runs `callback` when the bar has moved, or at once when it cannot.
    virtual void UpdateProcessLineAnimated(int lastSuccessionWins, Action callback) = 0;
};

} // namespace tavrin::cindra
