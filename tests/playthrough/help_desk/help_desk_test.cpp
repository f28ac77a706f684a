/*
 * Plays the help rows of the settings page and checks what the player sees and which calls and
 * events end up in the journals. Each test first prepares its state in settings, preferences or a
 * data file, then OpenSettings launches the game, and Visit or plain taps go on from there. Pushes
 * come in through the local messaging object, so badge, conversation and journal can be compared
 * after each step.
 */
#include "app/account/push_notification_requester.h"
#include "engine/lifecycle.h"
#include "engine/preferences.h"
#include "game/ads/advertising_controller.h"
#include "game/core/records/ads_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "playthrough/support/playthrough.h"
#include "sdk/push_messaging/local_push_messaging.h"

#include <fmt/format.h>

#include <fstream>

namespace tavrin::cindra {
namespace {

constexpr char HelpDeskPush[] = R"({"data": {"origin": "helpshift", "alert": "Thank you for writing!"}})";

class AskingForHelp : public test::Playthrough {
public:
    void OpenSettings() {
        LaunchToGame();
        Step(3s);
        Tap("hud/settings");
        WaitFor("settingsPage");
    }

    // The row is scrolled to before the tap because it may lie below the visible part of the page.
    // Returns once the screen is there, so callers can act on it at once.
    void Visit(std::string_view row, std::string_view screen) {
        ScrollTo(row);
        Tap(row);
        WaitFor(screen);
    }

    void ForgetThePushQuestion() {
        // The deletion is deferred to the launch hook, so this has to be called before
        // OpenSettings.
        BeforeLaunch = [] { Preferences::Instance().DeleteKey(PushNotificationRequester::RequestedKey); };
    }

    void ReceivePush(std::string message) {
        Get<sdk::LocalPushMessaging>().Receive(std::move(message));
        // The frames let the badge and the conversation catch up, so a caller can check them right
        // away.
        StepFrames(2);
    }

    // Entries lacking the field read as an empty string and do not match a named call. The
    // defaults fit the help desk's journal; analytics entries are told apart by "name" instead.
    std::ptrdiff_t CountOf(std::string_view call, const char* journal = "help_desk", const char* field = "call") {
        return std::ranges::count(ReadJournal(journal), call,
                                  [=](const auto& entry) { return entry.value(field, ""); });
    }
};

TEST_F(AskingForHelp, TheBadgeCountsPushesUntilTheConversationIsOpened) {
    SetSetting("helpDesk", "unreadCount", 7);
    OpenSettings();
    ScrollTo("askForDeletion");
    EXPECT_EQ(TextOf("contactUs/badge"), "7");
    Screenshot("help-rows");

    // Three of the four must not count: one does not parse, one has a number where an object
    // belongs, one has another origin. The count goes from 7 to 8.
    for (const char* message : {"not JSON", R"({"data": 1})", R"({"data": {"origin": "league"}})", HelpDeskPush})
        ReceivePush(message);
    EXPECT_EQ(TextOf("contactUs/badge"), "8");

    Visit("faq", "faqPage");
    Tap("winnable/question");
    WaitFor("winnable/answer");
    Screenshot("help-faq");
    Tap("faqPage/close");
    StepFrames(2);
    EXPECT_EQ(TextOf("contactUs/badge"), "8");

    Visit("contactUs", "conversation");
    EXPECT_TRUE(ShowsText("Thank you for writing!"));
    PressBack();
    StepFrames(2);
    EXPECT_FALSE(IsShown("contactUs/badge"));
    EXPECT_EQ(CountOf("support_use_faq", "analytics", "name"), 1);
    EXPECT_EQ(CountOf("support_use_contact_us", "analytics", "name"), 1);
}

TEST_F(AskingForHelp, ThePushQuestionComesBeforeTheConversationAndThePushes) {
    ForgetThePushQuestion();
    OpenSettings();
    // Emitted directly, before the push question has been answered: nothing may be handled or
    // registered yet.
    emit Get<sdk::IPushMessaging>().OnMessageReceived(HelpDeskPush);
    EXPECT_EQ(CountOf("HandlePush") + CountOf("RegisterPushToken"), 0);

    Visit("contactUs", "supportPushRequest");
    Screenshot("help-push-request");
    // The second button declines. The conversation stays shut, and the question returns at the
    // next visit.
    Tap("supportPushRequest/second");
    WaitUntilGone("supportPushRequest");
    EXPECT_FALSE(IsShown("conversation"));

    Visit("contactUs", "supportPushRequest");
    Tap("supportPushRequest/first");
    WaitFor("permissionDialog");
    // Refusing the system's permission still leads to the conversation; agreeing to the first
    // question is enough.
    Tap("permissionDialog/deny");
    WaitFor("conversation");
    Screenshot("help-conversation-empty");
    Tap("conversation/close");
    WaitUntilGone("supportPushRequest");

    ReceivePush(HelpDeskPush);
    // One, not two: the push that came before the answer is not handled afterwards either.
    EXPECT_EQ(CountOf("HandlePush"), 1);
    EXPECT_EQ(CountOf("RegisterPushToken"), 1) << "the event and the request bring one token";
}

TEST_F(AskingForHelp, MessagesOutliveTheRunAndADamagedFile) {
    // A cut-off JSON array, written before the launch so that the game finds it when it starts.
    std::ofstream(Paths().Data / "help-desk-conversation.json") << "[{";
    OpenSettings();
    Visit("askForDeletion", "conversation");
    EXPECT_TRUE(ShowsText("Please delete my Cindra Solitaire account"));
    ReceivePush(HelpDeskPush);
    Tap("conversation/draft");
    Type("One more <b>thing</b>");
    Tap("conversation/send");
    EXPECT_EQ(TextOf("conversation/draft"), "");
    Screenshot("help-conversation");
    // What the player writes must not turn up in the console output.
    EXPECT_EQ(Console.Count("One more"), 0);
    Close();

    OpenSettings();
    Visit("contactUs", "conversation");
    // The second run shows the message with its tags as typed, not as formatting.
    EXPECT_TRUE(ShowsText("One more <b>thing</b>"));
}

TEST_F(AskingForHelp, NoAdFollowsAVisit) {
    SetSetting("ads", "fillInterstitial", true);
    OpenSettings();
    // Doubled braces come out of the formatting as single ones; the two empty pairs take the enum
    // values as numbers.
    Get<RemoteConfigSettings>().AdsPoints =
        fmt::format(R"({{"ConfigId": "return", "AdsPoints": [{{"Reason": {}, "Type": {}, "Active": true}}]}})",
                    static_cast<int>(AdsReason::GameReturn), static_cast<int>(AdsType::Interstitial));
    Get<AdvertisingController>().LoadAdsPoints();
    // With the flag set, a missing ad would prove nothing about the visits.
    Get<AdsData>().SkipGameReturnAd = false;

    for (const auto& [row, screen] :
         {std::pair{"faq", "faqPage"}, {"contactUs", "conversation"}, {"askForDeletion", "conversation"}}) {
        Visit(row, screen);
        EXPECT_FALSE(Lifecycle::Instance().IsFocused()) << row;
        PressBack();
        // Gives an ad time to appear after focus has returned, before its absence is checked.
        Step(1s);
        EXPECT_TRUE(Lifecycle::Instance().IsFocused()) << row;
        ASSERT_FALSE(IsShown("houseAd")) << row;
    }

    // The counter-check: an ordinary loss and return of focus does bring the ad, so it was
    // available during the visits above.
    Lifecycle::Instance().SetWindowFocused(false);
    Lifecycle::Instance().SetWindowFocused(true);
    WaitFor("houseAd");
}

} // namespace
} // namespace tavrin::cindra
