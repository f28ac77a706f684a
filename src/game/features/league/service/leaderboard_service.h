/*
 * Declares the league service that talks to the server over HTTP, joining the shared request code
 * of BaseService to the interface that LeaderboardController works with.
 */
#pragma once

#include "game/features/league/service/i_leaderboard_service.h"

namespace tavrin::cindra {

class LeaderboardService : public BaseService, public ILeaderboardService {
public:
    // Keeps no league data of its own; the client goes on to BaseService.
    explicit LeaderboardService(pelk::IHttpClient& client) : BaseService(client) {}

    Task<Reply<proto::game::LeaderboardFinishGameResponse>>
    FinishGameAsync(const proto::game::LeaderboardFinishGameRequest& request) override;
    Task<LeagueState> GetStateAsync() override;
    Task<LeagueState> StartAsync() override;
    Task<LeagueState> JoinAsync() override;
    Task<> LeaveAsync() override;
    Task<Reply<proto::game::LeaderboardCompletePreviousSeasonResponse>> CompletePreviousSeasonAsync() override;
    Task<Reply<proto::game::GetMultiplierPointsResponse>> GetMultiplierPointsResponseAsync() override;
};

} // namespace tavrin::cindra
