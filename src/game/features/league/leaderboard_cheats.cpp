/*
 * Names the league of the ended season, has the state updated, then shows the season result.
 */
#include "game/features/league/leaderboard_cheats.h"

#include "game/features/league/leaderboard_ui_controller.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/league/service/sandbox_leaderboard_service.h"

namespace tavrin::cindra {

void LeaderboardCheats::EndSeasonIn(std::string leagueCode) {
    SandboxLeaderboardService::PreviousSeasonLeagueCode = std::move(leagueCode);
    // The callback may outlive the screens, so a QPointer guards them.
    m_League.UpdateStateCheats([screens = QPointer(&m_Screens)] {
        if (screens)
            screens->ShowWeekendResult();
    });
}

} // namespace tavrin::cindra
