/*
 * Checks how the game identifies its player at start and what it does when that fails, stalls or
 * is awaited from several places. One fixture runs a loopback server whose replies each test
 * scripts, which lets it inspect the requests received; the other runs the full game server for
 * profiles, outages and logs. Tests set up replies and options before launching, because the
 * identification goes out during the start.
 */
#include "app/account/push_notification_requester.h"
#include "app/startup/game_core.h"
#include "diagnostics/console/console_log.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "game/core/ports/i_internet_manager.h"
#include "game/core/records/game_user_data.h"
#include "game/features/profile/ip_util.h"
#include "game/features/profile/profile_service.h"
#include "local_server/tokens.h"
#include "playthrough/support/game_server.h"
#include "protocol/messages.h"

#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

#include <atomic>

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;

constexpr char IdentifyPath[] = "/tessary/v1/identify";

// Answers the identify request with an account unless a test replaces that reply. The token is
// kept as a member so that tests can look for it in headers, logs and files.
struct LoggingIn : test::Playthrough {
    LoggingIn() {
        Options.ServerUrl = Host.Url();
        proto::auth::AccountResponse response;
        response.mutable_account()->set_access_token(Token);
        Host.On(IdentifyPath, 200, proto::ToByteArray(response));
    }

    std::vector<test::ReceivedRequest> Calls() const {
        auto requests = Host.Requests();
        // Leaves only the POST requests, in the order they arrived.
        std::erase_if(requests, [](const auto& request) { return request.Method != "POST"; });
        return requests;
    }

    // Initialized before the constructor's body, which already puts it into the reply.
    const std::string Token = server::IssueToken("secret", "player-1", Clock::Instance().UnixSeconds());
    test::LoopbackServer Host;
};

TEST_F(LoggingIn, TheFirstStartIdentifiesOnceAndTheTokenIsNeverKeptInTheClear) {
    SetSetting("device", "failIds", true);
    LaunchToGame();
    // Read while the game is up, since the service is gone after Close.
    const std::string installKey = Get<GameUserData>().ClientInstallKey;
    Close();
    // The second start must use the identity kept by the first: the calls of both runs are checked
    // together, and only one of them may be an identification.
    LaunchToGame();
    EXPECT_EQ(Get<GameUserData>().UserId, "player-1");
    Close();

    const auto calls = Calls();
    // Stops here if there are too few calls, because the next lines index the first one and the
    // loop needs later ones to compare.
    ASSERT_GT(calls.size(), 3u);
    EXPECT_EQ(proto::ParseFrom<proto::auth::Identity>(calls[0].Body).install().client_install_key(), installKey);
    EXPECT_EQ(calls[0].Header("X-Sequence-Number"), "1");
    std::set<std::string> numbers, correlationIds;
    for (const auto& call : calls) {
        // Compares addresses, so it is true for the first call alone. That call has to be the
        // identification and carries no token yet, while the rest must carry it.
        const bool isFirst = &call == &calls.front();
        EXPECT_EQ(call.Path == IdentifyPath, isFirst);
        EXPECT_EQ(call.Header("X-Authorization"), isFirst ? "" : Token);
        // The insertion reports false for a value already present, so a number repeated in either
        // run fails the test.
        EXPECT_TRUE(numbers.insert(call.Header("X-Sequence-Number")).second);
        EXPECT_TRUE(correlationIds.insert(call.Header("X-Correlation-Id")).second);
    }

    EXPECT_EQ(Console.Count(Token), 0);
    // Searches everything under the parent of the data folder, after Close has let the game finish
    // writing. Anything that is not a regular file passes without being read.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths().Data.parent_path()))
        EXPECT_TRUE(!file.is_regular_file() || ReadFile(file)->find(Token) == std::string::npos) << file;
}

TEST_F(LoggingIn, AServerThatFailsDoesNotHoldUpTheTable) {
    // An error status, a body that cannot be parsed and an empty body. The last is still a valid
    // message, only with no account in it.
    for (const auto& [status, body] : {std::pair(503, ""), std::pair(200, "\xff\xff\xff"), std::pair(200, "")}) {
        Host.On(IdentifyPath, status, body);
        LaunchToGame();
        EXPECT_LT(Clock::Instance().RealTime(), 1s) << status << body;
        EXPECT_EQ(Get<GameUserData>().UserId, "");
        Close();
    }
    // Counts over all three launches: the error status and the broken body give one retry line
    // each, the empty body none.
    EXPECT_EQ(Console.Count("retrying identify"), 2) << "a reply without an account is an answer";
}

TEST_F(LoggingIn, AnIdentificationThatManyAwaitIsAppliedOnce) {
    // The login's three attempts fail, which leaves it to the league's calls, made together.
    proto::auth::AccountResponse response;
    response.mutable_account()->set_access_token(Token);
    // The counter is shared so that copies of the handler count together, and atomic so that it
    // can be raised from another thread. Calls 1 to 3 get the error and call 4 gets the account.
    Host.On(IdentifyPath, [attempts = std::make_shared<std::atomic_int>(), body = proto::ToByteArray(response)](auto&) {
        return ++*attempts <= 3 ? test::Reply{503, {}, {}} : test::Reply{200, body, {}};
    });
    LaunchToGame();
    Step(3s);
    EXPECT_EQ(Get<GameUserData>().UserId, "player-1");
    // Three failed attempts and a single one that serves all the league's waiting calls; a request
    // for each of them would give more than four.
    EXPECT_EQ(Host.Requests(IdentifyPath).size(), 4u);
    EXPECT_EQ(Console.Count("Identification succeed"), 1);
    EXPECT_EQ(Console.Count("Success identify"), 1);
    const auto ccpaSteps = std::ranges::count(ReadJournal("ads"), "SetDoNotSell",
                                              [](const auto& entry) { return entry.value("call", ""); });
    EXPECT_EQ(ccpaSteps, 2) << "one as privacy starts, one for the identification";
}

TEST_F(LoggingIn, ASilentServerIsGivenUpOn) {
    Host.Hang(IdentifyPath);
    Host.Hang("*");
    // The requests never finish, so the fixture must not wait for pending work.
    WaitsForPendingWork = false;
    Launch();
    WaitFor("hud", 120s);
}

TEST_F(LoggingIn, TheCountryIsEmptyUnlessKnownAndOnlyThenKept) {
    LaunchToGame();
    // The order matters: a page that is not JSON and the code XX give nothing, "de" is accepted
    // under a capitalized key and put in upper case, and "FR" no longer changes the answer because
    // DE has been kept.
    const std::pair<const char*, const char*> answers[] = {
        {"<html>", ""}, {R"({"country":"XX"})", ""}, {R"({"Country":"de"})", "DE"}, {R"({"country":"FR"})", "DE"}};
    for (const auto& [answer, country] : answers) {
        Host.On("/ip", 200, answer);
        EXPECT_EQ(Await(Get<IpUtil>().GetCountryViaIp()), country) << answer;
    }
}

TEST_F(LoggingIn, PushMessagingWaitsForThePlayersAnswerWhichIsAskedOnce) {
    // With this key present the question would count as already asked.
    Preferences::Instance().DeleteKey(PushNotificationRequester::RequestedKey);
    LaunchToGame();
    EXPECT_EQ(Get<GameCore>().PushToken(), "");
    // Not awaited, because the request stays open until the player answers the dialog below.
    Get<IPushNotificationRequester>().RequestPushAsync();
    WaitFor("permissionDialog");
    Screenshot("push-permission");
    Tap("permissionDialog/deny");
    StepFrames();
    // Messaging gets its token even after a refusal; it only had to wait for the answer.
    EXPECT_NE(Get<GameCore>().PushToken(), "");
    // A second request is done at once, with no new dialog to answer.
    EXPECT_TRUE(Get<IPushNotificationRequester>().RequestPushAsync().IsDone());
}

struct Online : test::Playthrough {
    test::GameServer Server{*this};
};

TEST_F(Online, TheProfileIsKeptByTheServerAndItsOutageIsAnnouncedOnce) {
    LaunchToGame();
    std::vector<bool> changes;
    // Serves as the connection's context: it is destroyed before the vector that the lambda writes
    // to, which ends the connection in time.
    const QObject listener;
    QObject::connect(&Get<IInternetManager>(), &IInternetManager::OnConnectionStatusChange, &listener,
                     [&](bool isOnline) { changes.push_back(isOnline); });
    proto::game::ProfileSaveRequest profile;
    profile.set_name("Ann");
    Await(Get<IProfileService>().SaveProfileAsync(profile));
    Step(3s);

    Server.Stop();
    EXPECT_EQ(Await(Get<IProfileService>().GetProfileAsync()), nullptr);
    Step(3s);
    Server.Restart();
    EXPECT_EQ(Await(Get<IProfileService>().GetProfileAsync())->name(), "Ann");
    Step(3s);
    // One entry for each change: online after the first call, offline after the stop, online after
    // the restart.
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(Online, TheInstallKeyIsInNoLogLineOfAFirstStart) {
    // Stands in for the remote log service, so the records sent there can be searched too.
    test::LoopbackServer intake;
    intake.On("*", 202);
    SetSetting("log", "intakeUrl", intake.Url("/api/v2/logs"));
    SetSetting("keys", "logClientToken", "token");
    Options.Environment = "Dev"; // which has the in-app console too
    LaunchToGame();
    Step(6s);
    const std::string installKey = Get<GameUserData>().ClientInstallKey;
    // These checks make sure that the start identified and logged the places where the key could
    // appear. Without them an empty log would pass.
    ASSERT_FALSE(Get<GameUserData>().UserId.empty()) << "the start identified";
    ASSERT_EQ(Console.Count("Base attributes 'client_install_key=;"), 1);
    ASSERT_GT(Console.Count("Sent request 'tessary/v1/identify'"), 0);

    // Every console line, every in-app console entry and every remote record with all its properties.
    std::vector<std::string> lines = Console.Lines();
    for (const auto& entry : Get<ConsoleLog>().Entries())
        lines.push_back(entry.Message + '\n' + entry.StackTrace);
    for (const auto& request : intake.Requests())
        lines.push_back(request.Body);
    ASSERT_GT(intake.Requests().size(), 0u);
    ASSERT_GT(Get<ConsoleLog>().Entries().size(), 0u);
    for (const auto& line : lines)
        EXPECT_EQ(line.find(installKey), std::string::npos) << line;
}

TEST_F(Online, AServerAddressWithAPathServesTheLoginAsWellAsTheGame) {
    // The path is added to the server's address. The user id shows that the login still got
    // through, the other two checks that the game's own calls did.
    Options.ServerUrl += "pelk/v2/";
    LaunchToGame();
    EXPECT_NE(Get<GameUserData>().UserId, "");
    EXPECT_NE(Get<GameUserData>().Rnd, 0);
    EXPECT_NE(Await(Get<IProfileService>().GetProfileAsync()), nullptr);
}

} // namespace
} // namespace tavrin::cindra
