#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <string>

namespace tavrin::server {

using UnixTime = std::int64_t;

inline constexpr UnixTime Day = UnixTime{24} * 60 * 60;
inline constexpr UnixTime Week = 7 * Day;

/// Weeks begin on Monday at midnight, UTC; the epoch fell on a Thursday.
constexpr std::int64_t WeekOf(UnixTime time) {
    return (time + 3 * Day) / Week;
}

constexpr UnixTime StartOfWeek(std::int64_t week) {
    return week * Week - 3 * Day;
}

/// How a player stands in one week's season.
struct Standing {
    std::int64_t Week = 0; ///< 0 for no season.
    int League = 0;
    int Games = 0;
    std::int64_t Score = 0; ///< Of the best game, multiplied.

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Standing, Week, League, Games, Score)
};

enum class Membership { None, Member, Left };

/// All that the server keeps of one installation.
struct Player {
    std::string UserId;
    int Rnd = 0; ///< Drawn from 1 to 100 at the first identification.
    UnixTime CreatedAt = 0;
    UnixTime DeletionDue = 0; ///< 0 unless the player has asked for it.
    std::string Name;
    std::string Country;

    Membership League = Membership::None;
    int QualifyingWins = 0;
    Standing Season;
    Standing EndedSeason;                    ///< Until the player has seen its result.
    std::deque<std::string> CountedRequests; ///< The correlation ids of the last calls that changed something.

    std::string WatchedPromotion;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Player, UserId, Rnd, CreatedAt, DeletionDue, Name, Country, League,
                                                QualifyingWins, Season, EndedSeason, CountedRequests, WatchedPromotion)
};

} // namespace tavrin::server
