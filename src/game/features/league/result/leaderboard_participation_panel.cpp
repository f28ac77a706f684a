#include "game/features/league/result/leaderboard_participation_panel.h"

#include "engine/wait.h"
#include "game/core/ports/i_sound_manager.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tavrin::cindra {
namespace {

constexpr int ClimbClip = 25;
constexpr Seconds ClimbDelay = 1.5s;
constexpr Seconds LiftTime = 0.5s;
constexpr Seconds ClimbTime = 1.5s;

} // namespace

void LeaderboardParticipationPanel::Reposition() {
    for (LeaderboardItem* row : m_Window.GetContent())
        row->UpdatePosition(static_cast<float>(row->Position()));
    if (const LeaderboardItem* mine = m_Window.MyRow())
        m_Window.SetContentPosition(mine->Place());
}

Task<> LeaderboardParticipationPanel::Animate(int newPosition, Action onAnimationEnd) {
    Reposition();
    // A rebuild of the table takes the rows away while the climb waits, as it does those that the row passes.
    const QPointer<LeaderboardItem> mine = m_Window.MyRow();
    if (!mine)
        co_return;

    const int oldPosition = mine->Position();
    const auto lift = [mine](float share) {
        if (mine)
            mine->SetLift(share);
    };
    const auto lower = [lift](float share) { lift(1 - share); };
    mine->UpdateLeaderboardPosition(newPosition);
    m_Sound.PlaySound(ClimbClip);

    co_await Delay(ClimbDelay);
    if (!mine)
        co_return;
    co_await Tween(LiftTime, lift, QEasingCurve::OutQuad);
    if (!mine)
        co_return;
    co_await Climb(mine, oldPosition, newPosition);
    if (!mine)
        co_return;
    co_await Tween(LiftTime, lower, QEasingCurve::OutQuad);
    if (mine)
        onAnimationEnd();
}

Task<> LeaderboardParticipationPanel::Climb(QPointer<LeaderboardItem> mine, int from, int to) {
    // Each row that the player passes shows the place that it slides down to, as the player's row shows its own: no
    // two rows show the same number.
    std::vector<std::pair<QPointer<LeaderboardItem>, int>> passed;
    for (LeaderboardItem* row : m_Window.GetContent()) {
        if (!row->IsMe() && row->Position() >= to && row->Position() < from) {
            passed.emplace_back(row, row->Position());
            row->UpdateLeaderboardPosition(row->Position() + 1);
        }
    }
    // A passed row slides down one place while the player's row goes through it, so that the two change places: every
    // place around the player's row stays taken, by a whole row but for the one that gives way under it.
    const auto moveUp = [this, mine, passed, from, to](float share) {
        if (!mine)
            return;
        const float place = std::lerp(static_cast<float>(from), static_cast<float>(to), share);
        mine->UpdatePosition(place);
        for (const auto& [row, position] : passed) {
            if (row)
                row->UpdatePosition(static_cast<float>(position) +
                                    std::clamp(static_cast<float>(position) + 1 - place, 0.0F, 1.0F));
        }
        m_Window.SetContentPosition(place);
    };
    co_await Tween(ClimbTime, moveUp, QEasingCurve::OutQuad);
}

} // namespace tavrin::cindra
