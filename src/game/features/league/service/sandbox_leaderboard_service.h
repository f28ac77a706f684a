#pragma once

#include "game/features/league/service/i_leaderboard_service.h"

#include <optional>

namespace tavrin::cindra {

/// A league without a server, for working on its screens: counters in the preferences, and made-up rivals.
class SandboxLeaderboardService : public BaseService, public ILeaderboardService {
public:
    /// While it is set, every state carries the result of a season in that league.
    static inline std::optional<std::string> PreviousSeasonLeagueCode;

    explicit SandboxLeaderboardService(pelk::IHttpClient& client) : BaseService(client) {}

    Task<Reply<proto::game::LeaderboardFinishGameResponse>>
    FinishGameAsync(const proto::game::LeaderboardFinishGameRequest& request) override;
    Task<LeagueState> GetStateAsync() override;
    Task<LeagueState> StartAsync() override;
    Task<LeagueState> JoinAsync() override;
    Task<> LeaveAsync() override;
    Task<Reply<proto::game::LeaderboardCompletePreviousSeasonResponse>> CompletePreviousSeasonAsync() override;
    Task<Reply<proto::game::GetMultiplierPointsResponse>> GetMultiplierPointsResponseAsync() override;

private:
    /// An integer preference, with its value in memory.
    struct Counter {
        explicit Counter(std::string key, int fallback = 0);
        void Store(int value);

        std::string Key;
        int Value;
    };

    proto::game::LeaderboardState GenerateState();
    proto::game::LeaderboardSeason GenerateSeason() const;
    void StoreMultiplier(float multiplier);
    static float StoredMultiplier();

    Counter m_GamePlayed{"GamePlayed"};
    Counter m_Joined{"Joined"};
    Counter m_Registered{"Registered"};
    Counter m_SeasonCompleted{"SeasonCompleted", 1};
    Counter m_Left{"Left"};
    Counter m_Score{"Score"};
    float m_Multiplier = StoredMultiplier();
};

} // namespace tavrin::cindra
