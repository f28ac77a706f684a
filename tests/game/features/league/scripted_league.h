/*
 * Gives the league tests a predictable season and a service that answers from memory. SeasonAt
 * builds the state, a test stores it in State, and the calls hand out copies of it until the test
 * changes or resets it.
 */
#pragma once

#include "game/features/league/service/i_leaderboard_service.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {

/// A season in which the player stands at `position` of `size`, and each place is worth 100 more than the next.
inline proto::game::LeaderboardState SeasonAt(int position, int size = 20) {
    proto::game::LeaderboardState state;
    state.set_status(proto::game::LeaderboardState::PARTICIPATION);
    auto& season = *state.mutable_current_season();
    season.set_my_position(position);
    season.set_multiplier(1.5f);
    season.mutable_league()->set_code("intern");
    season.mutable_league()->set_name("Intern");
    for (int place = 1; place <= size; ++place) {
        auto& participant = *season.add_participants();
        participant.set_position(place);
        // With 20 places the first has 100 * 20 = 2000 points and the last has 100.
        participant.set_score(std::int64_t{100} * (size + 1 - place));
        // A position outside 1 to size is allowed: it is still reported as the player's, but no
        // row is named "Ada".
        participant.set_name(place == position ? "Ada" : "Rival " + std::to_string(place));
    }
    return state;
}

/// Answers every call at once with `State`, and fails while there is none.
class ScriptedLeague : public ILeaderboardService {
public:
    Task<Reply<proto::game::LeaderboardFinishGameResponse>>
    FinishGameAsync(const proto::game::LeaderboardFinishGameRequest&) override {
        return WithState<proto::game::LeaderboardFinishGameResponse>();
    }
    Task<LeagueState> GetStateAsync() override {
        if (Throws)
            throw std::runtime_error("The client broke");
        // The reply is a copy, so changing State later does not alter answers already given.
        co_return State ? std::make_shared<proto::game::LeaderboardState>(*State) : nullptr;
    }
    // Starting and joining do not change the status. They return State as it stands, and they fail
    // or throw as GetStateAsync does.
    Task<LeagueState> StartAsync() override { return GetStateAsync(); }
    Task<LeagueState> JoinAsync() override { return GetStateAsync(); }
    // Leaving succeeds even with no State.
    Task<> LeaveAsync() override { co_return; }
    Task<Reply<proto::game::LeaderboardCompletePreviousSeasonResponse>> CompletePreviousSeasonAsync() override {
        // Cleared before the reply is made, so the reply no longer carries the result.
        if (State)
            State->clear_previous_season_result();
        return WithState<proto::game::LeaderboardCompletePreviousSeasonResponse>();
    }
    Task<Reply<proto::game::GetMultiplierPointsResponse>> GetMultiplierPointsResponseAsync() override {
        // Points are sent whether or not there is a State.
        co_return std::make_shared<proto::game::GetMultiplierPointsResponse>(Points);
    }

    std::optional<proto::game::LeaderboardState> State;
    proto::game::GetMultiplierPointsResponse Points;
    // Read by GetStateAsync alone, and so it also affects StartAsync and JoinAsync.
    bool Throws = false;

private:
    template <class Response>
    Task<Reply<Response>> WithState() {
        if (!State)
            co_return nullptr;
        const auto response = std::make_shared<Response>();
        *response->mutable_state() = *State;
        co_return response;
    }
};

} // namespace tavrin::cindra
