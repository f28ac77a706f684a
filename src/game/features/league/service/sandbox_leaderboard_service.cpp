/*
 * Answers league calls on the device itself, from progress held in the preferences and rivals
 * drawn at random. Finishing a game raises the game count and keeps the best score; GenerateState
 * then derives the multiplier, the status and the season table from that progress, and ReplyAtOnce
 * wraps the result in a task. Joining, leaving and completing a season rewrite the stored
 * progress, which shapes the next generated state.
 */
#include "game/features/league/service/sandbox_leaderboard_service.h"

#include "engine/preferences.h"
#include "engine/random.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

#include <algorithm>
#include <array>
#include <limits>

namespace tavrin::cindra {
namespace {

using namespace proto::game;

constexpr int GamesToQualify = 4;
constexpr int GamesToOpenSeason = 7;
constexpr int GamesToEndSeason = 20;
constexpr int TableSize = 30;
constexpr int PlayerIndex = 7;
constexpr char SandboxLeague[] = "intern";

// Integer division groups the games by ten: 1 to 10 give 1, 11 gives 1.5, and 51 or more stay at
// the last entry, 3. No games also give 1, since -1 / 10 truncates to 0.
float MultiplierAfter(int games) {
    constexpr std::array ByTenGames{1.f, 1.5f, 1.6f, 1.8f, 2.2f, 3.f};
    return ByTenGames[std::clamp<int>((games - 1) / 10, 0, ByTenGames.size() - 1)];
}

LeaderboardParticipant MakeParticipant(const std::string& name, const std::string& country, int score) {
    LeaderboardParticipant participant;
    participant.set_name(name);
    participant.set_country_code(country);
    participant.set_score(score);
    return participant;
}

LeaderboardParticipant MakeRival() {
    constexpr std::array Countries{"UA", "RU", "CH", "US"};
    Random& random = Random::Instance();
    const std::string name = "User name " + std::to_string(random.Range(100, 9000));
    const int score = random.Range(1800, 3000);
    return MakeParticipant(name, Countries[random.Range(0, Countries.size())], score);
}

LeaderboardState MakeState(LeaderboardState::Status status, int games) {
    LeaderboardState state;
    state.set_status(status);
    state.mutable_qualification()->set_current(games);
    state.mutable_qualification()->set_target(GamesToQualify);
    return state;
}

// Takes the message by value so that the coroutine frame owns it; a reference to a caller's local
// could dangle.
template <class Message>
Task<Reply<Message>> ReplyAtOnce(Message message) {
    co_return std::make_shared<const Message>(std::move(message));
}

} // namespace

// Key is declared before Value and so is set first. The lookup must use the member, as the
// parameter has been moved from by then.
SandboxLeaderboardService::Counter::Counter(std::string key, int fallback)
    : Key(std::move(key)), Value(Preferences::Instance().GetInt(Key, fallback)) {}

void SandboxLeaderboardService::Counter::Store(int value) {
    Value = value;
    Preferences::Instance().SetInt(Key, value);
}

Task<Reply<LeaderboardFinishGameResponse>>
SandboxLeaderboardService::FinishGameAsync(const LeaderboardFinishGameRequest& request) {
    m_GamePlayed.Store(m_GamePlayed.Value + 1);
    // Uses the multiplier from before this game, as GenerateState updates it further down: the
    // eleventh game still counts at 1, the twelfth at 1.5.
    const float score = m_Multiplier * static_cast<float>(request.raw_score());
    // The multiplier is a stored preference, so the product may be anything that a float holds.
    using Limits = std::numeric_limits<int>;
    // A lower score leaves the stored one alone, and a NaN fails the test, so it never reaches the
    // cast. The clamp works in double because a float cannot hold the largest int exactly.
    if (score >= static_cast<float>(m_Score.Value))
        m_Score.Store(static_cast<int>(std::clamp<double>(score, Limits::min(), Limits::max())));

    LeaderboardFinishGameResponse response;
    *response.mutable_state() = GenerateState();
    return ReplyAtOnce(response);
}

Task<LeagueState> SandboxLeaderboardService::GetStateAsync() {
    return ReplyAtOnce(GenerateState());
}

Task<LeagueState> SandboxLeaderboardService::StartAsync() {
    if (m_GamePlayed.Value >= GamesToQualify)
        m_Registered.Store(1);
    return ReplyAtOnce(GenerateState());
}

Task<LeagueState> SandboxLeaderboardService::JoinAsync() {
    m_Joined.Store(1);
    m_Registered.Store(1);
    m_Left.Store(0);
    // Built without GenerateState, so this reply carries no season table.
    return ReplyAtOnce(MakeState(LeaderboardState::PARTICIPATION, m_GamePlayed.Value));
}

Task<> SandboxLeaderboardService::LeaveAsync() {
    for (Counter* counter : {&m_GamePlayed, &m_Joined, &m_Registered})
        counter->Store(0);
    m_SeasonCompleted.Store(1);
    m_Left.Store(1);
    co_return;
}

Task<Reply<LeaderboardCompletePreviousSeasonResponse>> SandboxLeaderboardService::CompletePreviousSeasonAsync() {
    m_Score.Store(0);
    StoreMultiplier(1);
    m_SeasonCompleted.Store(1);
    // Has to go to zero together with the league code: at 20 games or more the next GenerateState
    // would set the code again.
    m_GamePlayed.Store(0);
    PreviousSeasonLeagueCode.reset();

    LeaderboardCompletePreviousSeasonResponse response;
    response.mutable_state()->set_status(LeaderboardState::PARTICIPATION);
    return ReplyAtOnce(response);
}

Task<Reply<GetMultiplierPointsResponse>> SandboxLeaderboardService::GetMultiplierPointsResponseAsync() {
    return ReplyAtOnce(GetMultiplierPointsResponse());
}

LeaderboardState SandboxLeaderboardService::GenerateState() {
    const int games = m_GamePlayed.Value;
    // Reads the preference again, so that a value written there by other code takes effect.
    m_Registered = Counter(m_Registered.Key);
    if (games >= GamesToOpenSeason)
        m_SeasonCompleted.Value = 0;
    if (games >= GamesToEndSeason)
        PreviousSeasonLeagueCode = SandboxLeague;
    StoreMultiplier(MultiplierAfter(games));

    auto state =
        MakeState(games < GamesToQualify ? LeaderboardState::QUALIFICATION : LeaderboardState::QUALIFIED, games);
    // Needed even for a player who is not registered, since a previous result takes its position
    // from here. The rivals are new on each call, so the same score may place differently.
    const LeaderboardSeason season = GenerateSeason();
    // Leaving outranks registration, which outranks qualification: a player who joins after 2
    // games is reported as participating.
    if (m_Left.Value == 1) {
        state.set_status(LeaderboardState::LEFT);
    } else if (m_Registered.Value == 1) {
        state.set_status(LeaderboardState::PARTICIPATION);
        *state.mutable_current_season() = season;
    }

    if (PreviousSeasonLeagueCode) {
        auto& result = *state.mutable_previous_season_result();
        result.mutable_league()->set_code(*PreviousSeasonLeagueCode);
        result.mutable_league()->set_name(*PreviousSeasonLeagueCode + "League");
        result.set_position(season.my_position());
        result.set_score(m_Score.Value);
        result.set_games_finished(games);
    }
    return state;
}

LeaderboardSeason SandboxLeaderboardService::GenerateSeason() const {
    const std::string playerName = Preferences::Instance().GetString("Name");
    std::vector<LeaderboardParticipant> table;
    table.reserve(TableSize);
    for (int i = 0; i < TableSize; ++i)
        table.push_back(i == PlayerIndex ? MakeParticipant(playerName, "UA", m_Score.Value) : MakeRival());
    // On equal scores the build order stands, so a rival built before PlayerIndex ranks above the
    // player, and a later one below.
    std::ranges::stable_sort(table, std::greater(), &LeaderboardParticipant::score);

    LeaderboardSeason season;
    season.set_multiplier(m_Multiplier);
    season.set_games_finished(m_GamePlayed.Value);
    season.mutable_league()->set_code(SandboxLeague);
    season.mutable_league()->set_name("Intern League");
    for (LeaderboardParticipant& participant : table) {
        // The size before the row is added makes the first position 1. A my_position of 0 means
        // not found yet, so the first row with the player's name wins.
        participant.set_position(season.participants_size() + 1);
        if (season.my_position() == 0 && participant.name() == playerName)
            season.set_my_position(participant.position());
        *season.add_participants() = participant;
    }
    return season;
}

void SandboxLeaderboardService::StoreMultiplier(float multiplier) {
    m_Multiplier = multiplier;
    Preferences::Instance().SetFloat("Multiplier", multiplier);
}

float SandboxLeaderboardService::StoredMultiplier() {
    return Preferences::Instance().GetFloat("Multiplier", 1);
}

} // namespace tavrin::cindra
