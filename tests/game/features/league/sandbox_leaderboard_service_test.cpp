/*
 * Takes the offline league through its whole cycle, from qualification to the end of a season,
 * with no server state. A new service is made for every call and progress is carried by the
 * preferences, so the tests also cover storing and loading. Win plays a number of equal games and
 * returns the state that follows.
 */
#include "engine/preferences.h"
#include "game/features/league/service/sandbox_leaderboard_service.h"
#include "platform/networking/support/networking_test.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {
namespace {

using proto::game::LeaderboardState;

class OfflineLeague : public pelk::NetworkingTest {
public:
    OfflineLeague() { Preferences::Instance().SetString("Name", "Ada"); }
    // The code is static and would outlive the fixture, so it is cleared to keep one test's season
    // out of the next.
    ~OfflineLeague() override { SandboxLeaderboardService::PreviousSeasonLeagueCode.reset(); }

    /// Each call goes to a new service, so whatever lasts has come through the preferences.
    SandboxLeaderboardService Service() { return SandboxLeaderboardService(*Client); }
    LeaderboardState State() { return *Service().GetStateAsync().Result(); }

    LeaderboardState Win(int games, int score = 100) {
        proto::game::LeaderboardFinishGameRequest request;
        request.set_raw_score(score);
        for (int game = 0; game < games; ++game)
            Service().FinishGameAsync(request);
        return State();
    }
};

TEST_F(OfflineLeague, APlayerQualifiesStartsLeavesAndJoinsAgain) {
    // The count runs on between calls: three games are not enough, and the fourth qualifies.
    EXPECT_EQ(Win(3).status(), LeaderboardState::QUALIFICATION);
    EXPECT_EQ(Win(1).status(), LeaderboardState::QUALIFIED);
    EXPECT_EQ(Service().StartAsync().Result()->status(), LeaderboardState::PARTICIPATION);
    Service().LeaveAsync();
    EXPECT_EQ(State().status(), LeaderboardState::LEFT);
    Service().JoinAsync();
    EXPECT_EQ(State().status(), LeaderboardState::PARTICIPATION);
}

TEST_F(OfflineLeague, TheBestMultipliedGameSetsThePlaceAmongThirty) {
    Service().JoinAsync();
    EXPECT_EQ(Win(10).current_season().multiplier(), 1);
    EXPECT_EQ(Win(1).current_season().multiplier(), 1.5);
    Win(1, 1000);
    // The best game is 1000 * 1.5 = 1500. The later 900 * 1.5 = 1350 is lower and must not replace
    // it.
    const auto last = Win(1, 900).current_season();
    ASSERT_EQ(last.participants_size(), 30);
    EXPECT_EQ(last.my_position(), 30);
    // Participants are counted from zero, so index 29 is place 30.
    EXPECT_EQ(last.participants(29).score(), 1500);
    EXPECT_EQ(Win(1, 2000).current_season().my_position(), 1);
    // This brings the total to 10 + 1 + 1 + 1 + 1 + 37 = 51 games.
    EXPECT_EQ(Win(37).current_season().multiplier(), 3);
}

TEST_F(OfflineLeague, AStoredMultiplierBeyondAnyScoreKeepsTheHighestScoreThatFits) {
    Service().JoinAsync();
    // 1000 * 1e30 is far above the int range, and converting such a float to int is undefined, so
    // the score must be limited first.
    Preferences::Instance().SetFloat("Multiplier", 1e30f);
    Win(1, 1000);
    EXPECT_EQ(Preferences::Instance().GetInt("Score"), std::numeric_limits<int>::max());
}

TEST_F(OfflineLeague, ASeasonEndsAfterTwentyGamesAndItsResultGoesWhenAcknowledged) {
    EXPECT_FALSE(Win(19).has_previous_season_result());
    // The nineteen games above and this one make twenty.
    EXPECT_EQ(Win(1).previous_season_result().league().name(), "internLeague");
    Service().CompletePreviousSeasonAsync();
    EXPECT_FALSE(State().has_previous_season_result());
    EXPECT_EQ(State().qualification().current(), 0);
}

} // namespace
} // namespace tavrin::cindra
