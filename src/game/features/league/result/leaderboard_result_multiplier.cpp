/*
 * Shows the season's multiplier as text and moves the bar that belongs to it, either at once or
 * over a one-second fill. SetMultiplier picks between two coroutines and returns before their fill
 * has ended, so the result is told through the callbacks. Text and fill change only in Write and
 * SetFill, whose changed() also publishes m_HasBar.
 */
#include "game/features/league/result/leaderboard_result_multiplier.h"

#include "engine/wait.h"
#include "game/core/ports/i_sound_manager.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

#include <cmath>

namespace tavrin::cindra {
namespace {

constexpr int MultiplierBarClip = 23;
constexpr auto MultiplierFillTime = 1s;

} // namespace

void LeaderboardResultMultiplier::ShowMultiplier(const proto::game::LeaderboardSeason& season) {
    // Set without a signal of its own; the changed() from Write publishes it.
    m_HasBar = season.multiplier_progress().target() > 0;
    Write(season.multiplier());
}

void LeaderboardResultMultiplier::ShowProgress(const proto::game::LeaderboardSeason& season) {
    const auto target = season.multiplier_progress().target();
    const auto current = season.multiplier_progress().current();
    ShowMultiplier(season);
    // A step just reached stands as the empty start of the next.
    SetFill(target > 0 && current < target ? static_cast<float>(current) / static_cast<float>(target) : 0);
}

void LeaderboardResultMultiplier::SetMultiplier(const proto::game::LeaderboardSeason& season, Action onShowBubble,
                                                Action onMultiplierUp) {
    const auto target = season.multiplier_progress().target();
    const auto current = season.multiplier_progress().current();
    if (target <= 0)
        return ShowMultiplier(season);

    m_HasBar = true;
    // A step that has just been reached is reported as full, or as the empty start of the next.
    if (current == 0 || current == target) {
        ReachStep(season.multiplier(), std::move(onMultiplierUp));
    } else {
        Write(season.multiplier());
        Advance(static_cast<float>(current) / static_cast<float>(target), std::move(onShowBubble));
    }
}

Task<> LeaderboardResultMultiplier::FillBar(float to) {
    // Starts from the fill as it stands at the call: going from 0.4 to 0.6, a share of 0.5 gives
    // 0.5.
    const auto fill = [this, from = m_Fill, to](float share) { SetFill(std::lerp(from, to, share)); };
    m_Sound.PlaySound(MultiplierBarClip);
    co_await Tween(MultiplierFillTime, fill);
}

Task<> LeaderboardResultMultiplier::Advance(float to, Action onShowBubble) {
    co_await FillBar(to);
    onShowBubble();
}

// The new text appears on the full bar, and the pause keeps both in view before the bar empties.
// The multiplier comes by value, so nothing here refers to the season message after SetMultiplier
// has returned.
Task<> LeaderboardResultMultiplier::ReachStep(float multiplier, Action onMultiplierUp) {
    co_await FillBar(1);
    Write(multiplier);
    co_await Delay(250ms);
    SetFill(0);
    onMultiplierUp();
}

void LeaderboardResultMultiplier::Write(float multiplier) {
    m_ScoreMultiplier = 'x' + QString::number(multiplier, 'f', 1);
    emit changed();
}

void LeaderboardResultMultiplier::SetFill(float fill) {
    m_Fill = fill;
    emit changed();
}

} // namespace tavrin::cindra
