/*
 * Serves both league contracts from one object without state: finished games are ignored, and no
 * standing is ever reported.
 */
#pragma once

#include "game/core/ports/i_league.h"
#include "game/core/ports/i_league_status.h"

namespace tavrin::cindra {

struct PendingLeague : ILeague, ILeagueStatus {
    float SeasonMultiplier() const override { return 0; }
    void FinishGameAsync(int) override {}
    std::optional<LeagueStanding> CurrentStanding() const override { return std::nullopt; }
};

} // namespace tavrin::cindra
