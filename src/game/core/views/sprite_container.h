#pragma once

#include <QUrl>

#include <string>
#include <vector>

namespace tavrin::cindra {

struct LeaderboardLeagueData {
    std::string Code;
    QUrl Icon;
};

/// Icons by code: "Leaderboard/LeagueIcons" has the leagues' badges, "Leaderboard/CountryFlags" the flags.
struct SpriteContainer {
    /// Raises when the resource is missing or malformed.
    static SpriteContainer Load(std::string_view resource);

    /// The default icon for a code that is empty or not listed.
    QUrl GetSpriteById(std::string_view code) const;

    std::vector<cindra::LeaderboardLeagueData> LeaderboardLeagueData;
    QUrl DefaultIcon;
};

} // namespace tavrin::cindra
