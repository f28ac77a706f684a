/*
 * Maps each league operation to one call of BaseService, with the URL from the constants and the
 * reply type as the template argument. Most methods hand the call's task straight back, so a
 * failure reaches the caller as the call reports it.
 */
#include "game/features/league/service/leaderboard_service.h"

#include "game/features/league/service/leaderboard_constants.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {

using namespace proto::game;

Task<Reply<LeaderboardFinishGameResponse>>
LeaderboardService::FinishGameAsync(const LeaderboardFinishGameRequest& request) {
    // The one operation here that sends a message of its own.
    return Call<LeaderboardFinishGameResponse>(LeaderboardConstants::FinishGameUrl, request);
}

Task<LeagueState> LeaderboardService::GetStateAsync() {
    return Call<LeaderboardState>(LeaderboardConstants::GetStateUrl);
}

Task<LeagueState> LeaderboardService::StartAsync() {
    return Call<LeaderboardState>(LeaderboardConstants::StartUrl);
}

Task<LeagueState> LeaderboardService::JoinAsync() {
    return Call<LeaderboardState>(LeaderboardConstants::JoinUrl);
}

Task<> LeaderboardService::LeaveAsync() {
    // Awaited here rather than returned, because the reply is dropped and the caller learns only
    // that the call has ended.
    co_await Call<LeaderboardState>(LeaderboardConstants::LeaveUrl);
}

Task<Reply<LeaderboardCompletePreviousSeasonResponse>> LeaderboardService::CompletePreviousSeasonAsync() {
    return Call<LeaderboardCompletePreviousSeasonResponse>(LeaderboardConstants::CompleteSeason);
}

Task<Reply<GetMultiplierPointsResponse>> LeaderboardService::GetMultiplierPointsResponseAsync() {
    return Call<GetMultiplierPointsResponse>(LeaderboardConstants::MultiplierPoints);
}

} // namespace tavrin::cindra
