#pragma once

#include "analytics/tracking/tracking_sources.h"
#include "engine/task.h"
#include "game/core/ports/action.h"
#include "game/core/ports/i_league.h"
#include "game/core/ports/i_league_status.h"
#include "game/features/league/service/league_messages.h"
#include "platform/core/logging/log_manager.h"

#include <QObject>

namespace tavrin::cindra {

class ILeaderboardService;
class IProfileService;
class IpUtil;

/// Holds the player's league state. The server decides it; this keeps the latest answer, and the one before a game so
/// that the result screen can show the change. Operations may overlap, and the last reply wins.
class LeaderboardController : public QObject, public ILeague, public ILeagueStatus, public ILeagueTrackingSource {
    Q_OBJECT

public:
    LeaderboardController(ILeaderboardService& service, IProfileService& profiles, IpUtil& ipUtil)
        : m_LeaderboardService(service), m_ProfileService(profiles), m_IpUtil(ipUtil) {}

    /// Fetches the state, the profile and the multiplier table.
    Task<> InitAsync();
    void FinishGameAsync(int score) override { ReportGame(score); }
    Task<LeagueState> GetStateAsync();
    Task<> RegisterAsync(std::string name);
    Task<> JoinAsync();
    Task<> LeaveAsync();
    /// Acknowledges the result of the season that has ended.
    Task<> SeasonCompleteAsync();
    Task<> UpdateStateCheats(Action onUpdated);

    /// Null before the first answer, and after a request that failed.
    LeagueState GetCurrentState() const { return m_CurrentState; }
    /// The state before the last game or the registration.
    LeagueState GetPreviousState() const { return m_PreviousState; }
    std::shared_ptr<const proto::game::ProfileResponse> GetCurrentProfile() const { return m_CurrentProfile; }

    /// Of the step that the player is working towards, or -1.
    float GetNextMultiplier() const;
    /// The player's score in the table, or -1.
    int GetMyScore() const;

    float SeasonMultiplier() const override;
    std::optional<LeagueStanding> CurrentStanding() const override;
    std::string IsBeatScore() const override { return m_IsCurrentRatingBest ? "1" : "0"; }
    std::string GetAnalyticsData() const override;

signals:
    void OnStateChanged();

private:
    Task<> ReportGame(int score);
    Task<std::string> FindCountry();
    void KeepAsPrevious();
    void SetState(LeagueState state);
    void LogUpdate(std::string_view cause) const;
    const proto::game::LeaderboardSeason* CurrentSeason() const;

    pelk::Logger m_Logger = pelk::LogManager::ForChannel("LeaderboardController");
    ILeaderboardService& m_LeaderboardService;
    IProfileService& m_ProfileService;
    IpUtil& m_IpUtil;
    LeagueState m_CurrentState;
    LeagueState m_PreviousState;
    std::shared_ptr<const proto::game::ProfileResponse> m_CurrentProfile;
    std::shared_ptr<const proto::game::GetMultiplierPointsResponse> m_MultiplierPoints;
    bool m_IsCurrentRatingBest = false;
};

} // namespace tavrin::cindra
