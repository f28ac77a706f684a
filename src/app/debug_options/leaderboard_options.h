/*
 * Offers two ways to end a league season from the console, each carried out by a cheats object
 * that lives inside the group.
 */
#pragma once

#include "diagnostics/console/option_container.h"
#include "game/features/league/leaderboard_cheats.h"

namespace tavrin::cindra {

class LeaderboardOptions : public OptionContainer {
public:
    LeaderboardOptions(LeaderboardUIController& screens, LeaderboardController& league)
        : OptionContainer("LeaderboardCheats"), m_Cheats(screens, league) {
        // The actions capture this to reach m_Cheats, so the group must stay in place while they
        // can be run.
        AddGameAction("SeasonEndInCurrentLeague", [this] { m_Cheats.SeasonEndInCurrentLeague(); });
        AddGameAction("SeasonEndInAnotherLeague", [this] { m_Cheats.SeasonEndInAnotherLeague(); });
    }

private:
    LeaderboardCheats m_Cheats;
};

} // namespace tavrin::cindra
