/*
 * Serves the win streak, its warning, the reward menu and the rating panel from one object without
 * state. Callbacks for progress, rejection and collecting run before the call that brings them
 * returns.
 */
#pragma once

#include "game/core/ports/i_rate_us.h"
#include "game/core/ports/i_reward_menu.h"
#include "game/core/ports/i_streak_warning.h"
#include "game/core/ports/i_win_streak.h"

namespace tavrin::cindra {

/// Shows nothing of the streak, and lets everything that waits for it go on at once.
struct PendingStreak : IWinStreak, IStreakWarning, IRewardMenu, IRateUs {
    bool IsStreak() const override { return false; }
    int ActualGoalWins() const override { return 3; }
    int ShownWins() const override { return 0; }
    void SetVisibility(bool) override {}
    void AddLose() override {}
    void UpdateProcessLineAnimated(int, Action callback) override { callback(); }

    // The warning counts as rejected from the start: `onReject` runs here, and the accept action
    // is dropped.
    IStreakWarning& Init(Action onReject, Action) override { return AddOnRejectListener(std::move(onReject)); }
    IStreakWarning& AddOnAcceptListener(Action) override { return *this; }
    // Runs the action instead of storing it.
    IStreakWarning& AddOnRejectListener(Action action) override {
        action();
        return *this;
    }

    void Init(Action onCollect) override { onCollect(); }
    void Animate() override {}
    void ShowRatePanel(int) override {}
};

} // namespace tavrin::cindra
