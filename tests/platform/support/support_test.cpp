/*
 * A support manager runs over a real adapter and a local help desk SDK, whose behaviour is set
 * through settings and whose calls are read back from a journal. Requests go down from manager to
 * adapter to SDK, while unread counts come back up as signals, which the fixture collects in
 * Counts. The last tests feed events straight to a listener and check its log and signals. Settle
 * is called where a result is delivered later and not within the call.
 */
#include "platform/core/logging/capture/log_capture.h"
#include "platform/support/helpshift/helpshift_support_adapter.h"
#include "platform/support/support_manager.h"
#include "platform/support/support_notification_badge.h"
#include "sdk/help_desk/local_help_desk.h"
#include "support/engine_test.h"

#include <thread>

namespace tavrin::pelk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HelpDesk : public test::EngineTest {
public:
    // Connected before any test calls Init, so the count from the start itself is caught too.
    HelpDesk() {
        QObject::connect(&Manager, &ISupportManager::OnReceiveUnreadMessagesCount,
                         [this](int count) { Counts.push_back(count); });
    }

    void Start(std::int64_t unreadCount) {
        // The setting has to be in place before Init, because starting already asks the SDK for
        // the count.
        SetSetting("helpDesk", "unreadCount", unreadCount);
        Manager.Init();
        Settle();
    }

    /// What has reached the SDK, each as its name and its arguments.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        // Name and arguments are joined without a space, so a call without arguments reads
        // "Logout{}".
        for (const auto& entry : ReadJournal("help_desk"))
            calls.push_back(entry.value("call", "") + entry["arguments"].dump());
        return calls;
    }

    LogCapture Log;
    HelpshiftSettings Asset{
        {{HelpshiftSupportPlatform::IOS, "other", "1"}, {HelpshiftSupportPlatform::Android, "desk", "2"}}};
    sdk::LocalHelpDesk Sdk;
    // The settings are fetched through a function that returns a reference, so a test can still
    // change Asset before Init. The adapter refers to Sdk and the manager to the adapter, so the
    // three must be declared in this order.
    HelpshiftSupportAdapter Adapter{Sdk, [this]() -> const HelpshiftSettings& { return Asset; }};
    SupportManager Manager{Adapter};
    std::vector<int> Counts;
};

TEST_F(HelpDesk, RequestsAreDroppedUntilAStartSucceeds) {
    SetSetting("helpDesk", "failInstall", true);
    Manager.Init();
    EXPECT_THAT(Log.Messages(LogLevel::Warning), ElementsAre("Failed to init"));

    SetSetting("helpDesk", "failInstall", false);
    SetSetting("helpDesk", "unreadCount", 4);
    // The adapter is started behind the manager's back. The SDK would now take requests, yet the
    // manager's own start has failed, so it must go on dropping them.
    Adapter.Init();
    Settle();
    const auto before = Calls();
    Manager.Login({.UserId = "7"});
    Manager.ShowConversation({}, {});
    Manager.ShowFAQs();
    Manager.RequestUnreadMessagesCount();
    Manager.SetDevicePushToken("token");
    // Even a push of the help desk's own is not counted before the start, so the count stays 0.
    Manager.HandlePushNotification({{"origin", "helpshift"}});
    EXPECT_EQ(Calls(), before);
    EXPECT_EQ(Manager.UnreadMessagesCount(), 0);

    Manager.Init();
    // Starting twice must not double the work: both calls together add only as many journal
    // entries as there were before.
    Manager.Init();
    EXPECT_EQ(Manager.UnreadMessagesCount(), 4);
    EXPECT_EQ(Calls().size(), 2 * before.size());
}

TEST_F(HelpDesk, WithoutAnEntryForThePlatformNothingIsInstalled) {
    // This removes the Android entry, the one the tests run with, and leaves only the iOS one.
    Asset.Settings.pop_back();
    Start(3);
    EXPECT_TRUE(Manager.Inited());
    EXPECT_THAT(Log.Messages(), ElementsAre("Not found platform config"));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(HelpDesk, RequestsReachTheSdkInItsOwnForm) {
    SetSetting("helpDesk", "failLogin", true);
    Start(3);
    Manager.Login({.UserId = "7"});
    // A login while another user is set makes the manager log out first, hence the Logout between
    // the two Login entries.
    Manager.Login({"8", "Ann", "ann@example.org"});
    Manager.ShowConversation({}, {});
    Manager.ShowConversation("Hello", {"billing"});
    EXPECT_THAT(Counts, ElementsAre(3, 0, 0));
    EXPECT_THAT(Calls(),
                ElementsAre(R"(Install{"appId":"2","domainName":"desk","options":{}})", "RequestUnreadMessageCount{}",
                            R"(Login{"userId":"7","userEmail":"","userName":""})", "Logout{}",
                            R"(Login{"userId":"8","userEmail":"ann@example.org","userName":"Ann"})",
                            "ShowConversation{}",
                            R"(ShowConversation{"initialUserMessage":"Hello","customMetadata":{"tags":["billing"]}})"));
    // The SDK calls are in the journal at once, but the refusal of the login is looked for only
    // after the loop has turned.
    Settle();
    EXPECT_THAT(Log.Messages(), Contains("Login failed with reason: InvalidAuthToken"));
}

TEST_F(HelpDesk, OnlyItsOwnPushesCountAndTheCountNeverWraps) {
    // One below the largest int: the first push reaches 2147483647 and the second stays there,
    // though it is still signalled. The request that follows signals the same value once more.
    Start(2147483646);
    // The origin is compared with regard to case, so "Helpshift" is as foreign as no origin at
    // all. The two SDK calls counted below are those of the start.
    for (const SupportPushData& foreign : {SupportPushData{}, SupportPushData{{"origin", "Helpshift"}}})
        Manager.HandlePushNotification(foreign);
    EXPECT_EQ(Calls().size(), 2);

    Manager.HandlePushNotification({{"origin", "helpshift"}});
    Manager.HandlePushNotification({{"origin", "helpshift"}});
    Manager.RequestUnreadMessagesCount();
    Settle();
    EXPECT_THAT(Counts, ElementsAre(2147483646, 2147483647, 2147483647, 2147483647));
}

TEST_F(HelpDesk, TheBadgeFollowsTheCountOnlyWhileActive) {
    SupportNotificationBadge badge(Manager);
    std::vector<std::string> texts;
    QObject::connect(&badge, &SupportNotificationBadge::OnTextChanged,
                     [&](const QString& text) { texts.push_back(text.toStdString()); });
    // Starting at -1 shows where the text begins. Activation at -1 and the push to 0 both give an
    // empty text, and the push to 1 gives "1". The third push comes while inactive and changes no
    // text, but the manager counts it, so the next activation shows "2".
    Start(-1);
    badge.SetActive(true);
    for (const bool active : {true, true, false}) {
        if (!active)
            badge.SetActive(false);
        Manager.HandlePushNotification({{"origin", "helpshift"}});
    }
    EXPECT_THAT(texts, ElementsAre("", "", "1"));
    badge.SetActive(true);
    EXPECT_EQ(texts.back(), "2");
}

TEST_F(HelpDesk, TheListenerLogsEachEventItKnows) {
    // The "{a}" within a message must come out as it is and not be taken for a placeholder. A
    // count event without a count logs its raw data, and an unknown event logs nothing.
    const struct {
        const char *Name, *Data, *LastLine;
    } cases[] = {
        {"conversationRejected", "{}", "Conversation is rejected"},
        {"conversationStart", R"({"message":"{a}"})", "New conversation is started with message {a}"},
        {"receivedUnreadMessageCount", "{}", "Receive unread message with eventData: {}"},
        {"receivedUnreadMessageCount", R"({"count":5})", "Receive unread messages count: 5"},
        {"messageAdd", R"({"type":"text","body":"Hi"})", "New message of type - text is added with body - Hi"},
        {"somethingNew", "{}", ""},
    };
    HelpshiftListener listener;
    for (const auto& event : cases) {
        // Cleared for each case, or an event that logs nothing would be compared with the line of
        // the one before.
        Log.Clear();
        listener.HandleEvent(event.Name, sdk::HelpDeskMap::parse(event.Data));
        EXPECT_EQ(Log.Messages().empty() ? "" : Log.Messages().back(), event.LastLine);
    }
}

TEST_F(HelpDesk, AValueOfTheWrongTypeIsReportedAndTheEventStillReachesTheMainThread) {
    HelpshiftListener listener;
    std::vector<int> ratings;
    QObject::connect(&listener, &HelpshiftListener::OnConversationReviewSubmitted,
                     [&](int rating) { ratings.push_back(rating); });
    // The join ends the thread before anything is checked, so all five events have been handled by
    // then and the empty list shows that their signals wait for the main loop.
    std::jthread([&] {
        // Only the first is a valid rating. The text, the fraction, the boolean and the number too
        // large for an int each log one error and arrive as 0; 4294967300 is 2^32 + 4, which would
        // pass for a 4 if it were merely cut to 32 bits.
        for (const char* rating : {"4", R"("4")", "4.5", "true", "4294967300"})
            listener.HandleEvent("csatSubmit", {{"rating", sdk::HelpDeskMap::parse(rating)}});
    }).join();
    EXPECT_THAT(ratings, IsEmpty());

    Settle();
    EXPECT_THAT(ratings, ElementsAre(4, 0, 0, 0, 0));
    EXPECT_THAT(Log.Messages(LogLevel::Error),
                Contains(testing::StartsWith("Can't get data for key rating.An exception \"std::")).Times(4));
}

} // namespace
} // namespace tavrin::pelk
