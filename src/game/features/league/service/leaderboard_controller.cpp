/*
 * Turns each league operation into a server call followed by SetState, which stores the answer and
 * tells the listeners. The getters then read everything from that one stored state, so score,
 * multiplier and analytics agree with each other. A failed call stores null, and the getters
 * answer it with -1, 0, an empty optional or "null". Before a game or a registration the current
 * state is set aside as the previous one; leaving or completing a season clears it.
 */
#include "game/features/league/service/leaderboard_controller.h"

#include "engine/preferences.h"
#include "engine/text.h"
#include "game/features/league/service/i_leaderboard_service.h"
#include "game/features/league/service/leaderboard_analytic.h"
#include "game/features/league/service/leaderboard_constants.h"
#include "game/features/profile/ip_util.h"
#include "game/features/profile/profile_service.h"
#include "protocol/messages.h"

#include <fmt/format.h>
#include <profile.pb.h>
#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {
namespace {

using namespace proto::game;

template <class Response>
LeagueState StateIn(const Reply<Response>& response) {
    // The result shares ownership of the whole response while pointing at the state inside it, so
    // nothing is copied and the response lives as long as the state is held.
    return response && response->has_state() ? LeagueState(response, &response->state()) : nullptr;
}

std::string LogTextOf(const proto::Message* message) {
    return message ? proto::ToLogString(*message) : "";
}

} // namespace

Task<> LeaderboardController::InitAsync() {
    // Listeners hear of the state here, before the profile and the multiplier table have arrived;
    // until then GetNextMultiplier gives -1 on a first start.
    co_await GetStateAsync();
    m_CurrentProfile = co_await m_ProfileService.GetProfileAsync();
    // A failed request leaves a table loaded earlier in place.
    if (const auto points = co_await m_LeaderboardService.GetMultiplierPointsResponseAsync())
        m_MultiplierPoints = points;

    m_Logger.Information("Update data by entering game");
    m_Logger.Information("CurrentState = {State}", LogTextOf(m_CurrentState.get()));
    m_Logger.Information("CurrentProfile = {Profile}", LogTextOf(m_CurrentProfile.get()));
}

Task<> LeaderboardController::ReportGame(int score) {
    // Cleared before the request, so that IsBeatScore does not report the last game's result while
    // this one is under way.
    m_IsCurrentRatingBest = false;
    KeepAsPrevious();

    LeaderboardFinishGameRequest request;
    request.set_raw_score(score);
    const auto response = co_await m_LeaderboardService.FinishGameAsync(request);
    SetState(StateIn(response));

    const int best = GetMyScore();
    // Compares in the table's terms, with the multiplier of the new state: a raw score of 100 at
    // 1.5 makes 150, which counts against a best of 150 but not of 200. Equality has to count,
    // because the table may already hold this very game.
    m_IsCurrentRatingBest = best != -1 && static_cast<float>(score) * SeasonMultiplier() >= static_cast<float>(best);
    LogUpdate("finish game");
}

Task<LeagueState> LeaderboardController::GetStateAsync() {
    SetState(co_await m_LeaderboardService.GetStateAsync());
    co_return m_CurrentState;
}

Task<> LeaderboardController::RegisterAsync(std::string name) {
    const std::string country = co_await FindCountry();
    ProfileSaveRequest profile;
    profile.set_country(country);
    profile.set_name(name);
    // Kept, so that a player who leaves and comes back is not asked for a name again.
    if (auto saved = co_await m_ProfileService.SaveProfileAsync(profile))
        m_CurrentProfile = std::move(saved);

    // Taken just before the state is replaced, so the previous state is the one from before
    // entering the league.
    KeepAsPrevious();
    SetState(co_await m_LeaderboardService.StartAsync());
    LogUpdate("register in leaderboard");
}

Task<> LeaderboardController::JoinAsync() {
    SetState(co_await m_LeaderboardService.JoinAsync());
    LogUpdate("join leaderboard");
}

Task<> LeaderboardController::LeaveAsync() {
    m_PreviousState = nullptr;
    // Makes the result screen's invitation to join due again.
    Preferences::Instance().DeleteKey(LeaderboardConstants::Prefs::LeaderboardJoinKey);
    co_await m_LeaderboardService.LeaveAsync();
    // The leave call hands back no state, so the new one is fetched.
    co_await GetStateAsync();
    LogUpdate("leave leaderboard");
}

Task<> LeaderboardController::SeasonCompleteAsync() {
    // Positions of the ended season must not be compared with those of the next, which the result
    // screen would take for a climb.
    m_PreviousState = nullptr;
    const auto response = co_await m_LeaderboardService.CompletePreviousSeasonAsync();
    SetState(StateIn(response));
    LogUpdate("complete season");
}

Task<> LeaderboardController::UpdateStateCheats(Action onUpdated) {
    co_await GetStateAsync();
    if (onUpdated)
        onUpdated();
}

float LeaderboardController::GetNextMultiplier() const {
    const auto* season = CurrentSeason();
    if (!season || !m_MultiplierPoints)
        return -1;
    // Takes the first match, so the points must come in ascending order of games. With points at 5
    // and 10 games and 7 finished, 5 is passed over and the multiplier at 10 is returned; with 12
    // finished there is none.
    for (const MultiplierPoint& point : m_MultiplierPoints->points()) {
        if (point.games() >= season->games_finished())
            return point.multiplier();
    }
    return -1;
}

int LeaderboardController::GetMyScore() const {
    const auto* season = CurrentSeason();
    if (!season || m_CurrentState->status() != LeaderboardState::PARTICIPATION)
        return -1;
    for (const LeaderboardParticipant& participant : season->participants()) {
        // The player is recognised by position alone; the score loses its fraction in the cast.
        if (participant.position() == season->my_position())
            return static_cast<int>(participant.score());
    }
    return -1;
}

float LeaderboardController::SeasonMultiplier() const {
    const auto* season = CurrentSeason();
    return season ? season->multiplier() : 0;
}

std::optional<LeagueStanding> LeaderboardController::CurrentStanding() const {
    if (!m_CurrentState)
        return std::nullopt;
    const auto status = m_CurrentState->status();
    // The cast needs LeagueStatus to use the same numbers as the server's enum. A status this
    // build does not know becomes Undefined.
    return LeagueStanding{LeaderboardState::Status_IsValid(status) ? LeagueStatus(status) : LeagueStatus::Undefined,
                          SeasonMultiplier()};
}

std::string LeaderboardController::GetAnalyticsData() const {
    const auto* season = CurrentSeason();
    if (!season)
        return "null";

    // The fields start as "null", and only those that fit the status are filled in, so the event
    // has the same keys in each of them.
    LeaderboardAnalytic standing;
    if (m_CurrentState->status() == LeaderboardState::PARTICIPATION) {
        if (!season->id().empty())
            standing.sn = ToQString(season->id()).right(3).toStdString();
        if (!season->league().code().empty())
            standing.lg = ToQString(season->league().code()).left(2).toStdString();
        standing.bk = season->bucket_id();
        standing.pos = fmt::to_string(season->my_position());
        standing.mult = fmt::to_string(season->multiplier());
        standing.game = fmt::to_string(season->games_finished());
    }
    if (const int score = GetMyScore(); score != -1)
        standing.rat = fmt::to_string(score);
    if (m_CurrentState->status() == LeaderboardState::QUALIFICATION)
        standing.ql = fmt::to_string(m_CurrentState->qualification().current());
    return standing.ToJson();
}

/// A flag is not worth losing the registration for.
Task<std::string> LeaderboardController::FindCountry() {
    try {
        co_return co_await m_IpUtil.GetCountryViaIp();
    } catch (const std::exception& error) {
        m_Logger.Warning("Registering without a country: {Reason}", error.what());
    }
    co_return "";
}

void LeaderboardController::KeepAsPrevious() {
    // After a failed request there is nothing worth keeping, and the older previous state stays.
    if (m_CurrentState)
        m_PreviousState = m_CurrentState;
}

void LeaderboardController::SetState(LeagueState state) {
    // Stored before the signal, because listeners such as LeagueResultBlock read it back through
    // GetCurrentState. The signal also goes out for null and for an unchanged state.
    m_CurrentState = std::move(state);
    emit OnStateChanged();
}

void LeaderboardController::LogUpdate(std::string_view cause) const {
    m_Logger.Information("Update state by {Cause}. CurrentState = {State}", cause, LogTextOf(m_CurrentState.get()));
}

// Points into m_CurrentState, so it must not be held across a co_await or a SetState. A non-null
// result also proves that m_CurrentState is set, which the callers rely on.
const LeaderboardSeason* LeaderboardController::CurrentSeason() const {
    return m_CurrentState && m_CurrentState->has_current_season() ? &m_CurrentState->current_season() : nullptr;
}

} // namespace tavrin::cindra
