/*
 * Runs a weekly league of one player against a fixed list of rivals. The rivals' scores are not
 * stored: Table works them out afresh from week, league and day, so the standing shown, the
 * promotion and the result of an ended season agree. CatchUp has to run before the other calls,
 * which take player.Season for the current week. Wins first count towards qualifying; Join then
 * makes the player a member, and only a member's wins score.
 */
#include "local_server/league.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace tavrin::server::league {
namespace {

using namespace proto::game;

constexpr int WinsToQualify = 4;
constexpr int PromotedPositions = 10;

struct LeagueName {
    const char* Code;
    const char* Name;
};

// Lowest first. The index is the league number kept in a Standing, so an entry inserted in the
// middle would rename the leagues of stored players.
constexpr auto Leagues = std::to_array<LeagueName>({
    {"intern", "Intern"},
    {"novice", "Novice"},
    {"bronze", "Bronze"},
    {"silver", "Silver"},
    {"gold", "Gold"},
    {"emerald", "Emerald"},
    {"ruby", "Ruby"},
    {"diamond", "Diamond"},
});

/// The multiplier applies to the games after that many.
struct MultiplierStep {
    int Games;
    float Multiplier;
};

// Must stay sorted by Games: NextStep takes the first match, and its callers use the entry before
// it.
constexpr auto Steps = std::to_array<MultiplierStep>({{3, 1.2f}, {6, 1.5f}, {12, 1.8f}, {20, 2.2f}, {35, 3}});

struct Row {
    std::string Name;
    std::string Country;
    std::int64_t Score = 0;
    bool IsPlayer = false;
};

// The order matters: rivals draw their random numbers in turn, so adding or moving one changes the
// scores of those after it.
const std::vector<Row> Rivals{
    {"Margaret", "GB"},  {"AceOfOhio", "US"}, {"Henrik", "DK"},   {"Lucia", "ES"},  {"Kenji", "JP"},  {"Oksana", "UA"},
    {"Pierre", "FR"},    {"Nana Jo", "AU"},   {"Giulia", "IT"},   {"Arjun", "IN"},  {"Wouter", "NL"}, {"Ingrid", "NO"},
    {"Mateus", "BR"},    {"Siobhan", "IE"},   {"Klaus", "DE"},    {"Aino", "FI"},   {"Tomasz", "PL"}, {"Elif", "TR"},
    {"MapleJack", "CA"}, {"Petra", "CZ"},     {"Nikos", "GR"},    {"Astrid", "SE"}, {"Urs", "CH"},    {"Camila", "AR"},
    {"Resi", "AT"},      {"Lotte", "BE"},     {"Patience", "GB"}, {"Walt", "US"},   {"RedQueen", ""},
};

auto NextStep(int games) {
    // Gives the end of Steps once games is past 35, so callers must check before reading the
    // result.
    return std::ranges::find_if(Steps, [games](const MultiplierStep& step) { return step.Games >= games; });
}

float MultiplierAt(int games) {
    const auto next = NextStep(games);
    // Game 3 finds the first step and gets 1; game 4 finds the step at 6 and gets the 1.2 of the
    // one before. Past game 35 the last multiplier stays.
    return next == Steps.begin() ? 1 : std::prev(next)->Multiplier;
}

/// The same for the same season and day. Rivals do better in higher leagues, and as the week goes on.
std::vector<Row> Table(const Player& player, const Standing& season, UnixTime now) {
    // For a week that is over this gives 6, the final day.
    const auto day = std::clamp<UnixTime>((now - StartOfWeek(season.Week)) / Day, 0, 6);
    // Gives each week and league a seed of its own: week 10 in league 7 makes 87, week 11 in
    // league 0 makes 88.
    std::mt19937 random(season.Week * Leagues.size() + season.League);

    std::vector<Row> rows = Rivals;
    for (Row& rival : rows) {
        const std::int64_t skill = random() % 1000;
        const std::int64_t pace = random() % 100;
        // In league 0 a skill of 999 and a pace of 99 give 300 + 1198 = 1498 on the first day and
        // 594 more on the last; in league 7 the skill part is 3296.
        rival.Score = 300 + skill * (12 + 3 * season.League) / 10 + pace * day;
    }
    rows.push_back({player.Name, player.Country, season.Score, true});
    // The player's row was added last and the sort is stable, so on equal scores the rivals stand
    // above the player.
    std::ranges::stable_sort(rows, std::greater(), &Row::Score);
    return rows;
}

int PlayerPosition(const std::vector<Row>& table) {
    return static_cast<int>(std::ranges::find(table, true, &Row::IsPlayer) - table.begin()) + 1;
}

void Describe(LeaderboardLeague& message, int league) {
    // at() throws for a number outside the list instead of reading past it.
    message.set_code(Leagues.at(league).Code);
    message.set_name(Leagues.at(league).Name);
}

void Describe(Progression& message, int games) {
    const auto next = NextStep(games);
    // With 4 games finished, from is 3 and the progress is 1 of 3. There must be a next step,
    // which the caller checks.
    const int from = next == Steps.begin() ? 0 : std::prev(next)->Games;
    message.set_current(games - from);
    message.set_target(next->Games - from);
}

void Describe(LeaderboardSeason& message, const Player& player, UnixTime now) {
    const Standing& season = player.Season;
    message.set_id(fmt::format("season-{}", season.Week));
    message.set_bucket_id(std::to_string(season.League + 1));
    message.set_games_finished(season.Games);
    // That of the next game, which the game shows and applies before it reports the win.
    message.set_multiplier(MultiplierAt(season.Games + 1));
    Describe(*message.mutable_league(), season.League);
    if (NextStep(season.Games) != Steps.end())
        Describe(*message.mutable_multiplier_progress(), season.Games);
    if (player.League != Membership::Member)
        return;

    const auto table = Table(player, season, now);
    message.set_my_position(PlayerPosition(table));
    for (const Row& row : table) {
        auto& participant = *message.add_participants();
        // The row has just been added, so the size is its position, counted from 1.
        participant.set_position(message.participants_size());
        participant.set_name(row.Name);
        participant.set_country_code(row.Country);
        participant.set_score(row.Score);
    }
}

LeaderboardState::Status StatusOf(const Player& player) {
    if (player.League == Membership::Member)
        return LeaderboardState::PARTICIPATION;
    if (player.League == Membership::Left)
        return LeaderboardState::LEFT;
    return player.QualifyingWins < WinsToQualify ? LeaderboardState::QUALIFICATION : LeaderboardState::QUALIFIED;
}

} // namespace

void CatchUp(Player& player, UnixTime now) {
    if (player.Season.Week >= WeekOf(now))
        return;

    int league = player.Season.League;
    // Without a finished game there is no result and no promotion: the league stays, and so does
    // an earlier result not yet closed.
    if (player.League == Membership::Member && player.Season.Games > 0) {
        player.EndedSeason = player.Season;
        // player.Season is still the old one here, and its final day decides. However many weeks
        // were missed, the player rises by one league at most.
        if (PlayerPosition(Table(player, player.Season, now)) <= PromotedPositions)
            league = std::min<int>(league + 1, Leagues.size() - 1);
    }
    player.Season = {.Week = WeekOf(now), .League = league};
}

void CountWin(Player& player, std::int64_t rawScore) {
    // Capped, so the progress shown does not run past 4 of 4.
    player.QualifyingWins = std::min(player.QualifyingWins + 1, WinsToQualify);
    if (player.League != Membership::Member)
        return;
    Standing& season = player.Season;
    // Counted first, so the multiplier is the one already announced for Games + 1: a fourth game
    // of 1000 points scores 1200.
    ++season.Games;
    // In single precision, as the game multiplies it for the result screen.
    const auto score = static_cast<std::int64_t>(static_cast<float>(rawScore) * MultiplierAt(season.Games));
    // The best game of the season counts, not the sum, so a poorer one changes nothing.
    season.Score = std::max(season.Score, score);
}

void Join(Player& player) {
    // With too few wins nothing changes and no error is raised.
    if (player.QualifyingWins >= WinsToQualify)
        player.League = Membership::Member;
}

void Leave(Player& player) {
    // Putting off the first invitation also arrives as leaving, and leaves too: the invitation stays on the league
    // button. Before qualifying there is nothing to leave.
    if (player.League == Membership::None && player.QualifyingWins < WinsToQualify)
        return;
    player.League = Membership::Left;
    // Games and score go, week and league stay: whoever joins again in the same week starts from
    // nothing in the same league.
    player.Season = {.Week = player.Season.Week, .League = player.Season.League};
    player.EndedSeason = {};
}

LeaderboardState StateOf(const Player& player, UnixTime now) {
    LeaderboardState state;
    state.set_status(StatusOf(player));
    state.mutable_qualification()->set_current(player.QualifyingWins);
    state.mutable_qualification()->set_target(WinsToQualify);
    Describe(*state.mutable_current_season(), player, now);

    // Week 0 marks that no result is waiting to be shown.
    if (const Standing& ended = player.EndedSeason; ended.Week != 0) {
        auto& result = *state.mutable_previous_season_result();
        result.set_games_finished(ended.Games);
        result.set_score(ended.Score);
        // That week is over, so its final day applies again and the position is the one that
        // decided the promotion.
        result.set_position(PlayerPosition(Table(player, ended, now)));
        Describe(*result.mutable_league(), ended.League);
    }
    return state;
}

GetMultiplierPointsResponse MultiplierPoints() {
    GetMultiplierPointsResponse response;
    for (const auto& step : Steps) {
        auto& point = *response.add_points();
        point.set_games(step.Games);
        point.set_multiplier(step.Multiplier);
    }
    return response;
}

} // namespace tavrin::server::league
