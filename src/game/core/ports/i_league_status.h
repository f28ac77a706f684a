#pragma once

#include <optional>

namespace tavrin::cindra {

/// The player's place in the league, numbered as the server numbers it.
enum class LeagueStatus { Undefined, Qualification, Qualified, Participation, Left };

struct LeagueStanding {
    LeagueStatus Status = LeagueStatus::Undefined;
    float Multiplier = 0; ///< Of the current season; 0 without one.
};

/// What the main screen shows of the league.
class ILeagueStatus {
public:
    virtual ~ILeagueStatus() = default;

    /// None before the server's first answer, and after a request that failed.
    virtual std::optional<LeagueStanding> CurrentStanding() const = 0;
};

} // namespace tavrin::cindra
