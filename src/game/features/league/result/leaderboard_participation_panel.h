#pragma once

#include "game/core/ports/action.h"
#include "game/features/league/table/leaderboard_window.h"

#include <QPointer>

namespace tavrin::cindra {

class ISoundManager;

/// Moves the rows of the result screen's table.
class LeaderboardParticipationPanel {
public:
    LeaderboardParticipationPanel(LeaderboardWindow& window, ISoundManager& sound) : m_Window(window), m_Sound(sound) {}

    /// Lays every row at its position, and centres on the player's if there is one.
    void Reposition();

    /// Lifts the player's row to `newPosition` while each row it passes slides down as it goes through, which takes
    /// four seconds. Without a row of the player's nothing happens, and `onAnimationEnd` does not run; nor does it when
    /// the table is rebuilt during the climb, which then ends.
    Task<> Animate(int newPosition, Action onAnimationEnd);

private:
    Task<> Climb(QPointer<LeaderboardItem> mine, int from, int to);

    LeaderboardWindow& m_Window;
    ISoundManager& m_Sound;
};

} // namespace tavrin::cindra
