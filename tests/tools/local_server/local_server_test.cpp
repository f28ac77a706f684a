/*
 * Sends web requests to a local server and checks its answers and what it leaves in server.json.
 * The fixture starts the server over the test's state folder, and Identify stores the access token
 * that later posts carry, so it comes before the calls that need an account. Restart makes a new
 * server over the same folder, which shows what was really stored. Time passes by SetTime, so no
 * test has to wait for a week to end.
 */
#include "engine/files.h"
#include "engine/resources.h"
#include "engine/web.h"
#include "local_server/local_server.h"
#include "local_server/promotions.h"
#include "local_server/tokens.h"
#include "protocol/messages.h"
#include "support/engine_test.h"

#include <profile.pb.h>
#include <tavrin/cindra/protocol/game/customizations.pb.h>
#include <tavrin/cindra/protocol/game/leaderboard.pb.h>
#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

namespace tavrin::server {
namespace {

using proto::game::LeaderboardState;

struct Serving : test::EngineTest {
    Serving() { Restart(); }

    // The emplace destroys the running server before it makes the next, so two of them do not use
    // the folder at once. The new server's time is Monday again, even if a test had moved it on,
    // while Token stays as it was.
    void Restart() {
        Server.emplace(Paths().State);
        Server->SetTime(Monday);
    }

    // Carries whatever Token holds, which is nothing until Identify has run. The server knows a
    // call sent again by its correlation id, so a test that means a new call has to give a new id.
    WebResponse Post(const std::string& path, std::string body = {}, const std::string& correlationId = {}) {
        auto request = WebRequest::Post(Server->Url() + path, std::move(body));
        request.Headers.insert(request.Headers.end(),
                               {{"X-Authorization", Token}, {"X-Correlation-Id", correlationId}});
        return Await(SendWebRequest(request));
    }

    /// With the path that the server's address has, if any.
    proto::auth::Account Identify(const std::string& base = "") {
        // The install key is the same each time, so identifying again leads back to the same
        // account, after a restart too.
        proto::auth::Identity identity;
        identity.mutable_install()->set_client_install_key("install");
        const auto answer = Post(base + "tessary/v1/identify", proto::ToByteArray(identity)).Body;
        auto account = proto::ParseFrom<proto::auth::AccountResponse>(answer).account();
        Token = account.access_token();
        return account;
    }

    LeaderboardState League(const std::string& call = "get-state") {
        return proto::ParseFrom<LeaderboardState>(Post("game/api/v1/leaderboard/" + call).Body);
    }

    // A win counts once for each correlation id, whatever its score.
    void Win(int score, const std::string& correlationId) {
        proto::game::LeaderboardFinishGameRequest request;
        request.set_raw_score(score);
        Post("game/api/v1/leaderboard/finish-game", proto::ToByteArray(request), correlationId);
    }

    // Whatever the clock reads when the fixture is made; the times in these tests are counted from
    // it. As a member it is set before the constructor's body calls Restart, which needs it.
    const UnixTime Monday = Clock::Instance().UnixSeconds();
    std::optional<LocalServer> Server;
    std::string Token;
};

TEST_F(Serving, OnlyItsOwnUnexpiredTokensAreAcceptedAcrossRestarts) {
    const std::string call = "game/api/v1/profile/get-profile";
    EXPECT_EQ(Post(call).Status, 401);
    Identify();
    // The server that gave out the token is gone, and its successor has to accept it all the same.
    Restart();
    EXPECT_EQ(Post(call).Status, 200);
    Server->SetTime(Monday + TokenLifetime + 1);
    EXPECT_EQ(Post(call).Status, 401);

    // The time is now past the token's lifetime, so an account made afresh would show a later date
    // than Monday.
    EXPECT_EQ(Identify().created_at().seconds(), Monday);
    // Flips one bit of the fifth character after the first dot. The token is fresh and keeps its
    // length, so the refusal can come only from the changed content.
    Token[Token.find('.') + 5] ^= 1;
    EXPECT_EQ(Post(call).Status, 401);
}

TEST_F(Serving, ThePlatformsCallsComeUnderTheAddresssPathAndTheAccountKeepsItsNumber) {
    const int rnd = Identify().rnd();
    EXPECT_TRUE(1 <= rnd && rnd <= 100) << rnd;
    // The number has to come from the stored account after this, not from the old server's memory.
    Restart();
    for (const std::string base : {"", "pelk/v2/"}) {
        EXPECT_EQ(Identify(base).rnd(), rnd) << base;
        const auto scheduled = Post(base + "auth/api/v1/identification/schedule-apple-account-deletion");
        ASSERT_EQ(scheduled.Status, 200) << base;
        EXPECT_EQ(proto::ParseFrom<proto::auth::ScheduleAppleAccountDeletionResponse>(scheduled.Body).account().rnd(),
                  rnd);
        EXPECT_EQ(Post(base + "auth/api/v1/identification/cancel-apple-account-deletion").Status, 200) << base;
    }
    EXPECT_EQ(Post("pelk/v2/game/api/v1/profile/get-profile").Status, 404) << "the game's calls are absolute";
}

TEST_F(Serving, ABadRequestChangesNothing) {
    Identify();
    const auto stored = ReadFile(Paths().State / "server.json");
    // An empty body is a protobuf message with no fields, so it names no install. The two 0xff
    // bytes begin a number that does not end, so they cannot be parsed at all.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"tessary/v1/identify", "", 400},
        {"game/api/v1/leaderboard/finish-game", "\xff\xff", 400},
        {"game/api/v1/profile/save-profile", std::string(70'000, 'x'), 413},
        {"game/api/v1/nothing", "", 404},
    };
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(Post(path, body).Status, status) << path;
    EXPECT_EQ(ReadFile(Paths().State / "server.json"), stored);
}

TEST_F(Serving, ACallSentAgainChangesNothingMore) {
    Identify();
    const auto profile = [](const char* name) {
        proto::game::ProfileSaveRequest request;
        request.set_name(name);
        return proto::ToByteArray(request);
    };
    const auto watched = [](const char* id) {
        proto::game::CustomizationPromotionPopupWatchedRequest request;
        request.set_id(id);
        return proto::ToByteArray(request);
    };
    // The order matters: a save of "Ann" that took effect again would undo "Bob", and a deletion
    // scheduled again would undo the cancelling. So a repeat that does anything shows in the
    // stored file.
    const std::tuple<std::string, std::string, std::string> calls[] = {
        {"auth/api/v1/identification/schedule-apple-account-deletion", "", "1"},
        {"auth/api/v1/identification/cancel-apple-account-deletion", "", "2"},
        {"game/api/v1/profile/save-profile", profile("Ann"), "3"},
        {"game/api/v1/profile/save-profile", profile("Bob"), "4"},
        {"game/api/v1/customizations/customization-promotion-popupWatched", watched("spring"), "5"},
        {"game/api/v1/customizations/customization-promotion-popupWatched", watched("summer"), "6"},
    };
    for (const auto& [path, body, id] : calls)
        ASSERT_EQ(Post(path, body, id).Status, 200) << path;

    const auto stored = ReadFile(Paths().State / "server.json");
    for (const auto& [path, body, id] : calls) {
        const auto again = Post(path, body, id);
        EXPECT_EQ(again.Status, 200) << path;
        EXPECT_EQ(ReadFile(Paths().State / "server.json"), stored) << path;
        if (path.ends_with("save-profile")) {
            // A repeated call is answered with the profile as it is now, so even the call that
            // once saved "Ann" gets "Bob" back.
            EXPECT_EQ(proto::ParseFrom<proto::game::ProfileResponse>(again.Body).name(), "Bob") << "as it stands";
        }
    }
}

TEST_F(Serving, APlayerQualifiesScoresAndMovesUpWhenTheWeekEnds) {
    Identify();
    // Four wins under three ids: the second "b" is taken for a repeat, which leaves the count at
    // 3. The win under "d" below is the fourth, and then "start" lets the player in.
    for (const char* id : {"a", "b", "b", "c"})
        Win(1000, id);
    EXPECT_EQ(League("start").qualification().current(), 3);
    EXPECT_TRUE(League().has_current_season());
    Win(1000, "d");
    EXPECT_EQ(League("start").status(), LeaderboardState::PARTICIPATION);

    // The ids "0" to "6" are new, so all seven games count. The score is still 3000 and not 7 ×
    // 2000 = 14000, so raw scores are not simply added up.
    for (int game = 0; game < 7; ++game)
        Win(2000, std::to_string(game));
    const auto season = League().current_season();
    EXPECT_EQ(season.my_position(), 1);
    EXPECT_EQ(season.participants(0).score(), 3000);

    // Exactly one week on, the season is over: its score moves to the previous season's result,
    // and a new season begins with no games. That result stays in the state until the player
    // completes it.
    Server->SetTime(Monday + Week);
    const auto next = League();
    EXPECT_EQ(next.previous_season_result().score(), 3000);
    EXPECT_EQ(next.current_season().league().code(), "novice");
    EXPECT_EQ(next.current_season().games_finished(), 0);
    Post("game/api/v1/leaderboard/complete-previous-season");
    EXPECT_FALSE(League().has_previous_season_result());
}

TEST_F(Serving, PuttingOffTheInvitationLeavesUntilThePlayerJoins) {
    Identify();
    Win(1000, "a");
    Post("game/api/v1/leaderboard/leave");
    EXPECT_EQ(League().status(), LeaderboardState::QUALIFICATION) << "nothing to leave yet";
    // Together with "a" these make the four wins that qualify, so leaving too early has not set
    // the count back.
    for (const char* id : {"b", "c", "d"})
        Win(1000, id);
    ASSERT_EQ(League().status(), LeaderboardState::QUALIFIED);

    EXPECT_EQ(Post("game/api/v1/leaderboard/leave").Status, 200);
    EXPECT_EQ(League().status(), LeaderboardState::LEFT);
    // Wins after leaving do not bring the invitation back, and the restart below shows that the
    // choice is stored.
    for (const char* id : {"e", "f"})
        Win(1000, id);
    EXPECT_EQ(League().status(), LeaderboardState::LEFT);
    Restart();
    EXPECT_EQ(League().status(), LeaderboardState::LEFT);
    EXPECT_EQ(League("join").status(), LeaderboardState::PARTICIPATION);
    // The count of 1 shows that neither the qualifying wins nor "e" and "f", won while away, are
    // carried into the season.
    Win(1000, "g");
    EXPECT_EQ(League().current_season().games_finished(), 1);
}

TEST_F(Serving, FilesComeFromTheirFoldersAndNowhereElse) {
    // Sends no token, so these addresses have to answer a client that has not identified itself.
    const auto get = [this](const char* path) { return Await(SendWebRequest(WebRequest::Get(Server->Url() + path))); };
    EXPECT_EQ(get("game/decks.bin").Body, ReadFile(AssetPath("deals/decks.bin")));
    EXPECT_EQ(get("content/catalogue.json").Status, 200);
    // The encoded part stands for "../", which would lead out of the content folder. Written this
    // way it travels as part of one path segment.
    EXPECT_EQ(get("content/%2e%2e%2fmain.cpp").Status, 404);
    EXPECT_THAT(get("ip").Body, testing::MatchesRegex(R"(\{"country":"[A-Z]{2}"\})"));
}

TEST(Promotions, ThereIsAlwaysOneAndTheHolidayLastsTwoWeeks) {
    int holidays = 0;
    // Days since the Unix epoch, 365 in a row from 21,000 to 21,364, each tried at midnight UTC.
    for (UnixTime day = 21'000; day < 21'365; ++day) {
        const auto promotion = promotions::Current({}, day * Day).customization_promotion();
        // A promotion may start at this very moment but must end after it, so where one gives way
        // to the next, the moment belongs to the new one.
        EXPECT_LE(promotion.start_time().seconds(), day * Day);
        EXPECT_GT(promotion.end_time().seconds(), day * Day);
        holidays += promotion.is_holiday();
    }
    EXPECT_EQ(holidays, 14);
}

} // namespace
} // namespace tavrin::server
