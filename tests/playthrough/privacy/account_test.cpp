/*
 * Walks a player through deleting the account, from the settings rows to the notice that ends the
 * run, and checks how the game behaves once an account turns out to be removed. The first group of
 * tests uses a game server that remembers a scheduled deletion across restarts, so a test can
 * close the game, stop the server or move the clock and see what is left. The second uses a
 * loopback server with answers set in advance, and also hands accounts straight to the HTTP
 * client.
 */
#include "app/installers.h"
#include "app/startup/game_core.h"
#include "engine/preferences.h"
#include "engine/web.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/save_load_controller.h"
#include "local_server/game_service.h"
#include "local_server/tokens.h"
#include "platform/privacy/privacy_manager.h"
#include "playthrough/privacy/privacy_fixture.h"
#include "playthrough/support/game_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <atomic>

namespace tavrin::cindra {
namespace {

namespace auth = proto::auth;

class DeletingTheAccount : public PrivacyPlaythrough {
protected:
    test::GameServer Server{*this};
};

TEST_F(DeletingTheAccount, CanBeCancelledAtOnceOrAfterARestart) {
    OpenGame();
    OpenSettings();
    EXPECT_FALSE(IsShown("cancelDeletion"));
    AskForDeletion();
    WaitFor("deleteScheduled");
    Screenshot("delete_scheduled");
    EXPECT_FALSE(IsShown("deleteConfirmation"));
    EXPECT_FALSE(IsShown("scheduleDeletion"));
    Tap("deleteScheduled/second");
    WaitUntilGone("deleteScheduled");
    EXPECT_FALSE(IsShown("cancelDeletion"));

    // The second button cancelled the deletion. This round takes the first, which keeps it, so the
    // next run must still find it pending.
    AskForDeletion();
    WaitFor("deleteScheduled");
    Tap("deleteScheduled/first");
    Close();

    OpenGame();
    OpenSettings();
    Screenshot("settings_deletion_pending");
    Tap("cancelDeletion");
    WaitFor("scheduleDeletion");
    EXPECT_FALSE(IsShown("cancelDeletion"));
}

TEST_F(DeletingTheAccount, AQuickSecondTapOnCancelDoesNotReachTheRowThatTakesItsPlace) {
    OpenGame();
    OpenSettings();
    AskForDeletion();
    WaitFor("deleteScheduled");
    Tap("deleteScheduled/first");
    WaitUntilGone("deleteScheduled");

    // The point is kept because the cancel row is gone by the second tap and could no longer be
    // looked up.
    const QPoint cancel = PointOf(*Find("cancelDeletion"));
    const Seconds tapped = Clock::Instance().RealTime();
    TapAt(cancel);
    StepUntil([this] { return IsShown("scheduleDeletion"); }, 1s);
    // If the new row lay elsewhere, the second tap would miss it and the test would pass without
    // proving anything.
    ASSERT_EQ(PointOf(*Find("scheduleDeletion")), cancel) << "the new row lies under the finger";
    TapAt(cancel);
    // The wait above may last up to 1 s, so the elapsed time is checked as well.
    EXPECT_LT(Clock::Instance().RealTime() - tapped, 0.4s) << "the two taps make a quick pair";
    Step(1s);
    EXPECT_FALSE(IsShown("deleteInfo"));

    // A tap one second later does open the dialog, so the new row ignores touches only briefly.
    Tap("scheduleDeletion");
    WaitFor("deleteInfo");
}

TEST_F(DeletingTheAccount, AQuickSecondTapOnYesDoesNotCancelTheDeletionThatTheFirstScheduled) {
    OpenGame();
    OpenSettings();
    Tap("scheduleDeletion");
    WaitFor("deleteInfo");
    Tap("deleteInfo/first");
    WaitFor("deleteConfirmation");
    std::vector<std::string> calls;
    // Declared after the vector and so destroyed before it, which ends the connection while the
    // captured reference is still valid.
    const QObject listener;
    QObject::connect(&Web::Instance().Manager(), &QNetworkAccessManager::finished, &listener,
                     [&calls](QNetworkReply* reply) { calls.push_back(reply->url().path().toStdString()); });

    const QPoint yes = PointOf(*Find("deleteConfirmation/second"));
    TapAt(yes);
    // Long enough for the answer to bring up the notice, short enough for the next tap to be a
    // quick second one.
    Step(0.08s);
    QQuickItem* cancel = Find("deleteScheduled/second");
    ASSERT_TRUE(cancel) << "the answer came before the second tap";
    ASSERT_TRUE(cancel->contains(cancel->mapFromScene(yes))) << "its cancel button lies under the finger";
    TapAt(yes);
    Step(1s);
    // A cancellation that slipped through would add a second path here.
    EXPECT_THAT(calls, testing::ElementsAre(testing::EndsWith("/schedule-apple-account-deletion")));
    ASSERT_TRUE(IsShown("deleteScheduled"));

    Tap("deleteScheduled/first");
    WaitUntilGone("deleteScheduled");
    EXPECT_TRUE(IsShown("cancelDeletion"));
    EXPECT_FALSE(IsShown("scheduleDeletion"));
}

TEST_F(DeletingTheAccount, EveryScreenCanBeTriedAgainAfterAnOutage) {
    OpenGame();
    OpenSettings();
    Server.Stop();
    AskForDeletion();
    WaitFor("notificationBox");
    Screenshot("delete_failed");
    EXPECT_EQ(TextOf("notificationBox"), "Something went wrong. Please try again later.");
    // The second failure comes 2 s after the first notice, and the check 2.5 s later. A timer
    // still running from the first would have 4.5 s behind it by then, yet the notice must be gone
    // within another 1 s, so it lasts roughly 2.5 to 3.5 s.
    Step(2s);
    Tap("deleteConfirmation/second");
    Step(2.5s);
    EXPECT_TRUE(IsShown("notificationBox")) << "the second failure starts the time anew";
    WaitUntilGone("notificationBox", 1s);

    Server.Restart();
    Tap("deleteConfirmation/second");
    WaitFor("deleteScheduled");
    // With the deletion scheduled and the server away, cancelling fails from the notice and then
    // from the settings row. Both must stay usable, and the row must not change until a
    // cancellation succeeds.
    Server.Stop();
    Tap("deleteScheduled/second");
    Step(1s);
    Tap("deleteScheduled/first");
    WaitUntilGone("deleteScheduled");
    Tap("cancelDeletion");
    Step(1s);
    EXPECT_FALSE(IsShown("scheduleDeletion"));

    Server.Restart();
    Tap("cancelDeletion");
    WaitFor("scheduleDeletion");
}

TEST_F(DeletingTheAccount, OnceTheWaitIsOverTheGameWipesItselfAndThenStartsAfresh) {
    OpenGame();
    const auto removedUser = Get<GameUserData>().UserId;
    OpenSettings();
    AskForDeletion();
    WaitFor("deleteScheduled");
    Close();

    // The engine is started by itself first, so that the clock already stands 60 s past the grace
    // period when the game launches.
    StartEngine();
    Clock::Instance().SetDate(Clock::Instance().UtcNow().addSecs(server::GameService::DeletionGrace + 60));
    Launch();
    WaitFor("accountDeleted");
    Screenshot("account_deleted");
    EXPECT_EQ(Console.Count("Account removed, stop initialization"), 1);
    // The console spans both runs, so a count of one shows that the second never got as far as
    // initializing.
    EXPECT_EQ(Console.Count("Game Initialized"), 1) << "only by the first run";
    QuitFromTheNotice();

    OpenGame();
    EXPECT_FALSE(IsShown("accountDeleted"));
    EXPECT_THAT(Get<GameUserData>().UserId, testing::AllOf(testing::Ne(removedUser), testing::Ne("")));
}

/// Against a server whose answers the test writes.
class AccountStatus : public PrivacyPlaythrough {
protected:
    // The reply is serialized here, so later changes to the account do not reach the server's
    // answer. A test that changes it must pass it to the client itself or set the answer again.
    AccountStatus() {
        Options.ServerUrl = Server.Url();
        Account.set_access_token(server::IssueToken("secret", "player", Clock::Instance().UnixSeconds()));
        Server.On(IdentifyPath, 200, ReplyWith<auth::AccountResponse>(Account));
    }

    // Works for each response type that has an account field. The response is taken by value, so a
    // caller may fill in other fields first.
    template <class Response>
    static std::string ReplyWith(const auth::Account& account, Response response = {}) {
        *response.mutable_account() = account;
        return response.SerializeAsString();
    }

    const std::string IdentifyPath = "/tessary/v1/identify";
    const std::string SchedulePath = "/auth/api/v1/identification/schedule-apple-account-deletion";
    auth::Account Account;
    test::LoopbackServer Server;
};

TEST_F(AccountStatus, AnOptOutReachesTheAdNetworksAfterEachLogin) {
    OpenGame();
    Account.set_gdpr_status(auth::GDPR_STATUS_PROTECTED);
    Account.set_ccpa_status(auth::CCPA_STATUS_OPT_OUT_OF_SALE);
    Get<pelk::IHttpClient>().IdentifyUserWithAccount(Account);

    const auto mediation = Calls("ads", "SetDoNotSell");
    const auto network = Calls("audience_network", "SetDataProcessingOptions");
    // One report comes from the login while the game opened, the other from the account passed in
    // above.
    ASSERT_EQ(mediation.size(), 2u);
    ASSERT_EQ(network.size(), 2u);
    EXPECT_EQ(mediation[0]["doNotSell"], false);
    EXPECT_EQ(mediation[1]["doNotSell"], true);
    EXPECT_EQ(network[0], R"({"call": "SetDataProcessingOptions", "options": []})"_json);
    EXPECT_EQ(network[1],
              R"({"call": "SetDataProcessingOptions", "options": ["LDU"], "country": 1, "state": 1000})"_json);
    EXPECT_EQ(Console.Count("User CCPA status is set to opt out of sale"), 1);
    EXPECT_FALSE(IsShown("accountDeleted"));
}

TEST_F(AccountStatus, ARemovalDuringPlayWipesOnceAndNothingIsWrittenAfterIt) {
    OpenGame();
    Account.set_gdpr_status(auth::GDPR_STATUS_REMOVED);
    Get<pelk::IHttpClient>().IdentifyUserWithAccount(Account);
    const auto requests = Server.Requests(IdentifyPath).size();

    Get<pelk::IHttpClient>().IdentifyUserWithAccount(Account);
    EXPECT_FALSE(Await(Get<pelk::PrivacyManager>().CancelAppleAccountDeletionAsync()).IsSuccess());
    Get<SaveLoadController>().SaveAppearanceSettings();
    Preferences::Instance().SetInt("late", 1);
    EXPECT_EQ(Server.Requests(IdentifyPath).size(), requests);
    // Three identifications have run, the login and two by hand, but only two led to a report.
    EXPECT_EQ(Calls("ads", "SetDoNotSell").size(), 2u);
    QuitFromTheNotice();
}

TEST_F(AccountStatus, ARemovalFoundLateInStartUpKeepsTheTableClosed) {
    // The login's three attempts fail, which leaves it to the first feature that calls the server.
    Account.set_ccpa_status(auth::CCPA_STATUS_REMOVED);
    // The counter sits behind a shared pointer because an atomic cannot be copied and the lambda,
    // not being mutable, could not change a plain captured one.
    Server.On(IdentifyPath, [attempts = std::make_shared<std::atomic_int>(),
                             body = ReplyWith<auth::AccountResponse>(Account)](const auto&) {
        // The count rises before it is compared: requests 1 to 3 get a 503, and the fourth is the
        // first to deliver the removed account.
        return ++*attempts <= 3 ? test::Reply{503, {}, {}} : test::Reply{200, body, {}};
    });
    Launch();
    WaitFor("accountDeleted");
    Step(3s);
    // Unlike a removal found at login, this one comes when initialization has already been logged,
    // so the table and the consent update have to be held back separately.
    EXPECT_EQ(Console.Count("Game Initialized"), 1);
    EXPECT_EQ(Console.Count("Account removed, stop initialization"), 1);
    EXPECT_FALSE(Scenes::Instance().IsLoaded(GameSceneName));
    EXPECT_THAT(Calls("consent", "Update"), testing::IsEmpty());
    QuitFromTheNotice();
}

TEST_F(AccountStatus, ADeletionThatTheServerDoesNotConfirmIsAnError) {
    using Response = auth::ScheduleAppleAccountDeletionResponse;
    Response cooldown;
    cooldown.set_error(auth::SCHEDULE_APPLE_ACCOUNT_DELETION_ERROR_COOLDOWN);
    Server.On(SchedulePath, 200, cooldown.SerializeAsString());
    OpenGame();
    OpenSettings();
    AskForDeletion();
    WaitFor("notificationBox");
    // The notice has to go before the next attempt, or the next wait would be met by the old one.
    WaitUntilGone("notificationBox");

    // This answer carries no error, but its account holds only an access token and no sign of a
    // scheduled deletion, so it counts as a failure too.
    Server.On(SchedulePath, 200, ReplyWith<Response>(Account));
    Tap("deleteConfirmation/second");
    WaitFor("notificationBox");
    WaitUntilGone("notificationBox");

    // The request is never answered, so the test must not wait for pending work. The notice that
    // follows can only come from the game giving up by itself.
    Server.Hang(SchedulePath);
    WaitsForPendingWork = false;
    Tap("deleteConfirmation/second");
    PressBack();
    Step(1s);
    Screenshot("delete_waiting");
    EXPECT_TRUE(IsShown("deleteConfirmation/waiting")) << "it cannot be left while the request runs";
    WaitFor("notificationBox");
    Tap("deleteConfirmation/first");
    WaitUntilGone("deleteConfirmation");
    EXPECT_TRUE(IsShown("scheduleDeletion"));
}

} // namespace
} // namespace tavrin::cindra
