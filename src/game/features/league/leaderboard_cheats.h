#pragma once

#include <string>

namespace tavrin::cindra {

class LeaderboardController;
class LeaderboardUIController;

/// Debug options that show the season results at once. Only the offline service heeds the league they name; with the
/// server they show whatever result it has.
class LeaderboardCheats {
public:
    LeaderboardCheats(LeaderboardUIController& screens, LeaderboardController& league)
        : m_Screens(screens), m_League(league) {}

    void SeasonEndInCurrentLeague() { EndSeasonIn("intern"); }
    void SeasonEndInAnotherLeague() { EndSeasonIn("novice"); }

private:
    void EndSeasonIn(std::string leagueCode);

    LeaderboardUIController& m_Screens;
    LeaderboardController& m_League;
};

} // namespace tavrin::cindra
