#pragma once

#include "engine/task.h"
#include "game/features/league/service/league_messages.h"
#include "game/features/profile/base_service.h"

namespace tavrin::cindra {

/// The league's operations on the game server.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    virtual Task<Reply<proto::game::LeaderboardFinishGameResponse>>
    FinishGameAsync(const proto::game::LeaderboardFinishGameRequest& request) = 0;
    virtual Task<LeagueState> GetStateAsync() = 0;
    /// Enters a player who has just qualified.
    virtual Task<LeagueState> StartAsync() = 0;
    /// Enters a player who has left.
    virtual Task<LeagueState> JoinAsync() = 0;
    virtual Task<> LeaveAsync() = 0;
    virtual Task<Reply<proto::game::LeaderboardCompletePreviousSeasonResponse>> CompletePreviousSeasonAsync() = 0;
    virtual Task<Reply<proto::game::GetMultiplierPointsResponse>> GetMultiplierPointsResponseAsync() = 0;
};

} // namespace tavrin::cindra
