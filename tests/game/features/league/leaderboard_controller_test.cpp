/*
 * Tests what the league controller remembers and reports as server replies come and go.
 * ScriptedLeague answers at once from its State, so a test sets or resets that state, makes a call
 * and reads the controller straight after. Many expected numbers follow from SeasonAt, where each
 * place is worth 100 points more than the next and the multiplier is 1.5.
 */
#include "engine/preferences.h"
#include "game/features/league/scripted_league.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/profile/ip_util.h"
#include "game/features/profile/profile_service.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tavrin::cindra {
namespace {

using proto::game::LeaderboardState;

class LeagueControl : public test::EngineTest {
public:
    // Puts the reply in place before InitAsync asks for it, and waits until the controller has
    // taken it in.
    void Receive(std::optional<LeaderboardState> state) {
        Server.State = std::move(state);
        Await(League.InitAsync());
    }

    ScriptedLeague Server;
    SandboxProfileService Profiles;
    IpUtil Ip;
    // Built last, since it refers to the three members above.
    LeaderboardController League{Server, Profiles, Ip};
};

TEST_F(LeagueControl, AFailedReportLosesTheStateAndKeepsTheOneBefore) {
    Receive(SeasonAt(6));
    Server.State.reset();
    League.FinishGameAsync(5000);
    // The second failure matters: the missing state left by the first must not replace the
    // remembered season at place 6.
    League.FinishGameAsync(5000);

    EXPECT_FALSE(League.GetCurrentState());
    EXPECT_EQ(League.GetPreviousState()->current_season().my_position(), 6);
    EXPECT_EQ(League.IsBeatScore(), "0");
    EXPECT_EQ(League.GetAnalyticsData(), "null");
}

TEST_F(LeagueControl, AGameIsTheBestWhenItsMultipliedScoreReachesThePlayersRow) {
    // Place 6 of 20 holds 100 * 15 = 1500 points. A score of 1000 * 1.5 reaches that exactly and
    // counts, while 999 * 1.5 = 1498.5 falls short. Place 21 has no row to compare with, so even
    // 9000 is not the best.
    for (const auto& [position, score, isBest] : {std::tuple{6, 1000, "1"}, {6, 999, "0"}, {21, 9000, "0"}}) {
        Server.State = SeasonAt(position);
        League.FinishGameAsync(score);
        EXPECT_EQ(League.IsBeatScore(), isBest) << position << ' ' << score;
    }
}

TEST_F(LeagueControl, TheNextMultiplierIsThatOfTheFirstStepNotYetPassed) {
    Server.Points = proto::ParseJson<proto::game::GetMultiplierPointsResponse>(
        R"({"points": [{"games": 5, "multiplier": 1.2}, {"games": 10, "multiplier": 1.5}]})");
    // Standing exactly on a step does not pass it, so 5 games still give 1.2. At 12 games no step
    // is left and the answer is -1.
    for (const auto& [games, next] : {std::pair{5, 1.2f}, {7, 1.5f}, {12, -1.f}}) {
        auto state = SeasonAt(6);
        state.mutable_current_season()->set_games_finished(games);
        Receive(state);
        EXPECT_EQ(League.GetNextMultiplier(), next) << games;
    }
}

TEST_F(LeagueControl, TheAnalyticsTextHoldsWhatAppliesToTheStatus) {
    auto state = SeasonAt(6);
    auto& season = *state.mutable_current_season();
    season.set_id("season-2984");
    season.set_bucket_id("b7");
    season.set_games_finished(8);
    Receive(state);
    // The season id is cut to its last three characters and the league code to its first two. The
    // rating is the score of place 6, 100 * 15 = 1500.
    EXPECT_EQ(League.GetAnalyticsData(),
              R"({"sn":"984","lg":"in","bk":"b7","pos":"6","rat":"1500","mult":"1.5","game":"8","ql":"null"})");

    // Texts shorter than the cut are kept whole.
    season.set_id("7");
    season.mutable_league()->set_code("x");
    Receive(state);
    EXPECT_THAT(League.GetAnalyticsData(), testing::StartsWith(R"({"sn":"7","lg":"x",)"));

    // The state still carries its season, but during qualification those fields must read null and
    // only the qualification count is given.
    state.set_status(LeaderboardState::QUALIFICATION);
    state.mutable_qualification()->set_current(2);
    Receive(state);
    EXPECT_EQ(
        League.GetAnalyticsData(),
        R"({"sn":"null","lg":"null","bk":"null","pos":"null","rat":"null","mult":"null","game":"null","ql":"2"})");
}

TEST_F(LeagueControl, AFailedCountryLookupDoesNotStopTheRegistration) {
    test::LoopbackServer lookup;
    // The lookup succeeds as a request but brings a body that holds no country.
    lookup.On("*", 200, "<html>");
    SetSetting("server", "ipLookupUrl", lookup.Url());
    Server.State = SeasonAt(20);
    Await(League.RegisterAsync("Ada L"));

    EXPECT_EQ(Preferences::Instance().GetString("Name"), "Ada L");
    // The default "unset" tells a stored empty country from a missing key.
    EXPECT_EQ(Preferences::Instance().GetString("Country", "unset"), "");
    // The last of 20 places is worth 100 * (21 - 20) = 100.
    EXPECT_EQ(League.GetMyScore(), 100);
}

TEST_F(LeagueControl, LeavingForgetsTheInvitationEvenWhenTheServerIsGone) {
    Receive(SeasonAt(6));
    // A second state arrives, so there is an earlier one for LeaveAsync to forget.
    League.FinishGameAsync(10);
    Preferences::Instance().SetInt("LeaderboardJoin", 1);
    Server.State.reset();
    Await(League.LeaveAsync());

    EXPECT_FALSE(Preferences::Instance().HasKey("LeaderboardJoin"));
    EXPECT_FALSE(League.GetPreviousState());
}

} // namespace
} // namespace tavrin::cindra
