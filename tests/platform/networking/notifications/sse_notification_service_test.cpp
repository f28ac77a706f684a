/*
 * Checks how notifications are fetched, delivered and acknowledged when the event stream serves
 * only as a doorbell. An event on `Stream` makes the service fetch, the fetched notifications go
 * to subscribers by action name and payload type, and acknowledgements are sent back in batches.
 * The tests control the order of replies by holding calls, and they use log lines to learn when
 * the service has dealt with something. Time moves through `Pass`, so delays are checked without
 * real waiting.
 */
#include "platform/networking/notifications/sse_notification_service.h"
#include "platform/networking/support/networking_test.h"

#include <profile.pb.h>

namespace tavrin::pelk {
namespace {

using namespace testing;
using Profile = proto::game::ProfileResponse;

proto::notification::GetNotificationsResponse Pending(std::initializer_list<const char*> ids) {
    proto::notification::GetNotificationsResponse reply;
    for (const char* id : ids) {
        auto& notification = *reply.add_notifications();
        notification.set_id(id);
        notification.set_action_name("gift");
        // The packed type decides which subscribers can take the notification, even though the
        // profile itself is empty.
        notification.mutable_payload()->PackFrom(Profile());
    }
    return reply;
}

// Keeps the order of the request, so a batch of two reads "1,2".
std::string IdsOf(const Call& ack) {
    return fmt::to_string(
        fmt::join(proto::ParseFrom<proto::notification::AckNotificationsRequest>(ack.Body).message_ids(), ","));
}

class SseNotificationServiceTest : public NetworkingTest {
protected:
    // Every test begins logged in, with the stream open and the first fetch taken but not
    // answered. Answering `Fetch` is up to the test.
    SseNotificationServiceTest() {
        LogIn();
        Start();
    }

    void Start() {
        Service.emplace(*Client, SseNotificationServiceConfiguration{Server.Url()});
        Service->Init();
        Stream = Server.Take("/sse");
        Stream.BeginStream();
        Fetch = Server.Take("get-notifications");
    }

    /// Returns once the service has heard the events.
    void Ring(int times) {
        // Events are handled in the order they were written, so once the closing `mark` has been
        // logged, those before it have been heard. Marks from earlier rings stay in the log, hence
        // the comparison with a count.
        const auto before = CountLogged(LogLevel::Warning, "Received unknown SSE event 'mark'");
        for (int i = 0; i < times; ++i)
            Stream.Write("event: notification\n\nevent: heartbeat\n\n");
        Stream.Write("event: mark\n\n");
        PumpUntil([&] { return CountLogged(LogLevel::Warning, "Received unknown SSE event 'mark'") > before; });
    }

    /// Runs `action`, and returns once the service has logged another such line.
    void Until(const std::string& line, const std::function<void()>& action) {
        // Has to be counted before the action runs, or a line logged during the action would be
        // taken for an old one and the wait would not end.
        const auto before = CountLogged(LogLevel::Information, line);
        action();
        PumpUntil([&] { return CountLogged(LogLevel::Information, line) > before; });
    }

    std::ptrdiff_t CountLogged(LogLevel level, const std::string& part) {
        return std::ranges::count_if(Log.Messages(level),
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    std::optional<SseNotificationService> Service;
    Call Stream, Fetch;
    std::vector<Notification<Profile>> Delivered;
    std::vector<std::string> Ids;
    // The service does not keep its subscribers alive, so the fixture holds this one for the whole
    // test.
    std::shared_ptr<NotificationDataReceived<Profile>> Handler =
        std::make_shared<NotificationDataReceived<Profile>>([this](const auto& notification) {
            Delivered.push_back(notification);
            Ids.push_back(notification.Id);
        });
};

TEST_F(SseNotificationServiceTest, EventsDuringAFetchCollapseIntoOneAndTheLastSuccessIsDelivered) {
    Service->Subscribe("gift", Handler);
    // Three rings during the open fetch are worth one more fetch, not three.
    Ring(3);
    Fetch.Reply(Pending({"1", "2"}));
    const Call again = Server.Take("get-notifications");
    // The first reply is held back because a newer fetch is already due. When that one fails, the
    // held result is delivered instead of being lost.
    EXPECT_THAT(Ids, IsEmpty());
    Until("FetchNotifications request failed", [&] { again.Reply(503); });
    EXPECT_THAT(Ids, ElementsAre("1", "2"));
    EXPECT_TRUE(Server.IsQuiet());
}

TEST_F(SseNotificationServiceTest, LateSubscribersAreServedAndFailingOnesHarmNobody) {
    // Subscribes to the right action with the wrong payload type. It is not called, and it
    // accounts for the one error logged below.
    const auto wrongType = std::make_shared<NotificationDataReceived<proto::Empty>>([](const auto&) { ADD_FAILURE(); });
    Service->Subscribe("gift", wrongType);
    // No one else owns this subscriber, so it is gone at the end of the statement and must be
    // skipped silently.
    Service->Subscribe(
        "gift", std::make_shared<NotificationDataReceived<Profile>>([](const auto&) { ADD_FAILURE() << "expired"; }));
    Service->Subscribe("gift", Handler);
    // Replaces the handler's subscription to "gift", which is why nothing reaches it in the first
    // delivery.
    Service->Subscribe("other", Handler);
    Until("new notifications", [&] { Fetch.Reply(Pending({"1"})); });
    EXPECT_THAT(Ids, IsEmpty());
    EXPECT_THAT(Log.Messages(LogLevel::Error),
                ElementsAre(StartsWith("Exception during 'gift' notification delivery")));

    // The undelivered notification was kept, so subscribing hands it over at once without another
    // fetch.
    Service->Subscribe("gift", Handler);
    EXPECT_THAT(Ids, ElementsAre("1"));
    Service->Unsubscribe(Handler);
    Ring(1);
    Until("new notifications", [&] { Server.Take("get-notifications").Reply(Pending({"2"})); });
    EXPECT_THAT(Ids, ElementsAre("1"));
}

TEST_F(SseNotificationServiceTest, AcknowledgedNotificationIsNeverDeliveredAgain) {
    Service->Subscribe("gift", Handler);
    Until("new notifications", [&] { Fetch.Reply(Pending({"1"})); });
    Delivered.at(0).Acknowledge();
    // Acknowledgements are gathered for a moment before they are sent.
    Pass(0.1s);
    const Call ack = Server.Take("ack-notifications");

    Ring(1);
    // The acknowledgement is still unconfirmed, so the server lists "1" again; it must not be
    // delivered a second time.
    Until("new notifications", [&] { Server.Take("get-notifications").Reply(Pending({"1"})); });
    Ring(1);
    // This fetch is taken before the confirmation and answered after it, so its reply still holds
    // the outdated "1". Having been confirmed must not make the service forget that id too early.
    const Call overtaken = Server.Take("get-notifications");
    Until("Successfully acknowledged 1", [&] { ack.Reply(200); });
    Service->Subscribe("gift", Handler);
    Until("new notifications", [&] { overtaken.Reply(Pending({"1", "2"})); });

    EXPECT_THAT(Ids, ElementsAre("1", "2"));
    // Loads the saved state afresh to show that a confirmed id is no longer scheduled for sending.
    EXPECT_THAT(NotificationServiceStateModel::Load().ScheduledForAckNotificationIds, IsEmpty());
}

TEST_F(SseNotificationServiceTest, UnconfirmedAcknowledgementsAreRetriedAndSurviveARestart) {
    Service->AckNotification("1");
    Pass(0.1s);
    const Call failing = Server.Take("ack-notifications");
    // Arrives while the first request is open, so it has to wait and then joins the retry.
    Service->AckNotification("2");
    Until("Acknowledge failed", [&] { failing.Reply(503); });
    // The retry comes 5 s after the failure: nothing at 4.8 s, and the call is there by 5.2 s.
    Pass(4.8s);
    EXPECT_TRUE(Server.IsQuiet());
    Pass(0.4s);
    EXPECT_EQ(IdsOf(Server.Take("ack-notifications")), "1,2");

    Service->AckNotification("3");
    // At this point "1" and "2" are sent but unconfirmed, and "3" is not sent at all. All three
    // must come back from storage.
    Service.reset();
    Restart();
    Start();
    Pass(0.1s);
    EXPECT_EQ(IdsOf(Server.Take("ack-notifications")), "1,2,3");
}

TEST_F(SseNotificationServiceTest, ReconnectDelayDoublesUntilAConnectionSucceeds) {
    // An open fetch would absorb the later ones, so it is answered first.
    Fetch.Reply(200);
    // Brackets the delay by 0.1 s on both sides. Each attempt also fetches, even before its stream
    // is accepted, and that call is answered so the next round starts clean.
    const auto expectReconnectAfter = [&](Seconds delay) {
        const auto before = CountLogged(LogLevel::Information, "trying to reconnect");
        Pass(delay - 0.1s);
        EXPECT_EQ(CountLogged(LogLevel::Information, "trying to reconnect"), before);
        Pass(0.2s);
        Stream = Server.Take("/sse");
        Until("new notifications", [&] { Server.Take("get-notifications").Reply(200); });
    };
    Until("EventSource disconnected", [&] { Stream.HangUp(); });
    // The delay doubles from 5 s to 40 s, and the next step of 80 s is cut to 60 s, where it
    // stays.
    for (const Seconds delay : {5s, 10s, 20s, 40s, 60s}) {
        expectReconnectAfter(delay);
        Until("EventSource disconnected", [&] { Stream.Reply(503); });
    }
    expectReconnectAfter(60s);
    // An accepted stream resets the delay, so the following one is 5 s again.
    Stream.BeginStream();
    Until("EventSource disconnected", [&] { Stream.HangUp(); });
    expectReconnectAfter(5s);

    Service->EnableConnectionCheck(false);
    Until("EventSource disconnected", [&] { Stream.Reply(503); });
    // Longer than the largest delay, so a reconnect that was still planned would have shown up.
    Pass(100s);
    EXPECT_TRUE(Server.IsQuiet());
}

// Polling in every frame would keep the clock from ever sleeping.
TEST_F(SseNotificationServiceTest, LetsTheClockSleepUntilWhatItWaitsFor) {
    Fetch.Reply(200);
    StepFrames();
    Settle();
    // Zero would mean that the very next frame is needed.
    EXPECT_NE(Clock::Instance().TimeToNeededFrame(), 0ns) << "connected";

    Until("EventSource disconnected", [&] { Stream.HangUp(); });
    // The 5 s reconnect delay is what is being waited for, less the little time that may have
    // passed since the disconnect.
    const auto untilReconnection = Clock::Instance().TimeToNeededFrame();
    ASSERT_TRUE(untilReconnection);
    EXPECT_GT(*untilReconnection, 4s) << "disconnected";
    EXPECT_LE(*untilReconnection, 5s) << "disconnected";
}

} // namespace
} // namespace tavrin::pelk
