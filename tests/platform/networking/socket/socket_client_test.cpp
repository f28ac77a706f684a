/*
 * Runs the socket client and its controllers against a local WebSocket server. After `Connect`,
 * `Peer` is the server's end: `Push` sends frames to the client, and what the client sends is
 * queued in `Frames` until `NextFrame` takes it. Disconnects, transport errors, protocol errors
 * and heard notifications are gathered in lists that the tests compare whole, so a report too many
 * fails as well as a missing one. Timeouts, retries and heartbeats follow the test clock, while
 * the sockets are real and have to be pumped.
 */
#include "engine/lifecycle.h"
#include "platform/core/retry/policy.h"
#include "platform/networking/socket/heartbeat_controller.h"
#include "platform/networking/socket/packet_controller.h"
#include "platform/networking/socket/request_controller.h"
#include "platform/networking/socket/retry_controllers.h"
#include "platform/networking/socket/socket_client.h"
#include "platform/networking/socket/transport_controller.h"
#include "platform/networking/support/networking_test.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include <profile.pb.h>
#include <tavrin/pelkplatform/protocol/wire/wire.pb.h>

#include <deque>

namespace tavrin::pelk {
namespace {

using namespace testing;
using proto::wire::Wire;
using Profile = proto::game::ProfileResponse;

Profile Named(const std::string& name) {
    Profile profile;
    profile.set_name(name);
    return profile;
}

Wire ResponseFrame(const std::string& id, const proto::Message& payload) {
    Wire frame;
    frame.set_correlation_id(id);
    frame.mutable_response()->mutable_payload()->PackFrom(payload);
    return frame;
}

Wire NotificationFrame(const std::string& actionName, const proto::Message& payload) {
    Wire frame;
    // The id must not be empty, because the client reports such a notification as a protocol error
    // instead of delivering it.
    frame.set_correlation_id("n-" + actionName);
    frame.mutable_notification()->set_action_name(actionName);
    frame.mutable_notification()->mutable_payload()->PackFrom(payload);
    return frame;
}

/// The response's name, or what the request failed with.
Task<std::string> Describe(Task<ResponseData<Profile>> response) {
    try {
        const auto reply = co_await response;
        co_return reply.Data.name();
    } catch (const std::exception& error) {
        // Folds the failure into the result, so a finished task can be read with `Result` and
        // matched as text without throwing.
        co_return LoggedException(error).Summary();
    }
}

class SocketClientTest : public NetworkingTest {
protected:
    SocketClientTest() {
        Listener.listen(QHostAddress::LocalHost);
        // The port is chosen when listening starts, so the address can only be read afterwards.
        Socket.Address = Listener.serverUrl();
        Heartbeat.Interval = 1s;
        // Far longer than the time most tests let pass, so their silence does not cost them the
        // connection.
        Heartbeat.Timeout = 60s;
        QObject::connect(&Socket, &ISocketClient::OnDisconnected,
                         [this](auto reason) { Disconnects.push_back(reason); });
        QObject::connect(&Socket, &ISocketClient::OnTransportError,
                         [this](const auto& text) { TransportErrors.push_back(text); });
        QObject::connect(&Socket, &ISocketClient::OnProtocolError, [this](const ProtocolError& error) {
            // The error is either plain text or a message; both become text so that one list can
            // hold them.
            ProtocolErrors.push_back(error.index() == 0 ? std::get<0>(error) : proto::ToString(*std::get<1>(error)));
        });
    }

    void Connect() {
        Socket.Connect(true);
        // The two ends finish opening separately, so both have to be ready before the server's
        // socket is fetched.
        PumpUntil([this] { return Socket.Connected() && Listener.hasPendingConnections(); });
        Peer = Listener.nextPendingConnection();
        // The server does not own a socket it hands out, so the parent is set to have it deleted
        // together with the listener.
        Peer->setParent(&Listener);
        QObject::connect(Peer, &QWebSocket::binaryMessageReceived,
                         [this](const auto& bytes) { Frames.push_back(bytes.toStdString()); });
    }

    // Gives frames in the order of arrival. A frame that a test leaves unread is what the next
    // call returns.
    Wire NextFrame() {
        PumpUntil([this] { return !Frames.empty(); });
        auto frame = proto::ParseFrom<Wire>(Frames.front());
        Frames.pop_front();
        return frame;
    }

    void Push(const Wire& frame) { Peer->sendBinaryMessage(QByteArray::fromStdString(proto::ToByteArray(frame))); }

    /// Returns once the client has handled everything pushed so far.
    void PingPong() {
        // Frames are handled in order, so the pong shows that everything pushed earlier is done.
        // Unread frames must be taken first, or one of them would be compared with the pong.
        Push(proto::ParseJson<Wire>(R"({"ping":{}})"));
        EXPECT_EQ(proto::ToString(NextFrame()), R"({"pong":{}})");
    }

    // Callers may drop the returned listener and still hear notifications, since the subscription
    // keeps it alive. It is needed only to subscribe again or to unsubscribe.
    auto Listen(const std::string& label, const std::string& actionName) {
        auto listener = std::make_shared<NotificationDelegate<Profile>>(
            [this, label](const Profile& profile, auto&&...) { Heard.push_back(label + ":" + profile.name()); });
        Socket.Subscribe(listener, actionName);
        return listener;
    }

    std::deque<std::string> Frames;
    std::vector<DisconnectReason> Disconnects;
    std::vector<std::string> TransportErrors, ProtocolErrors, Heard;
    bool IsReachable = true;
    QWebSocketServer Listener{"test", QWebSocketServer::NonSecureMode};
    QWebSocket* Peer = nullptr;

    MetadataCreator Metadata;
    WebSocketTransportController Transport;
    PacketController Packets{Metadata};
    RequestController Requests;
    NotificationController Notifications;
    RetryController Retry;
    HeartbeatController Heartbeat;
    // Declared last because it is built from the controllers above, and so it is also destroyed
    // before them. Reachability is read at each call, so a test can change it at any time.
    SocketClient Socket{Transport, Packets, Requests, Notifications, Retry, Heartbeat, [this] { return IsReachable; }};
};

TEST_F(SocketClientTest, ResponsesFindTheirRequestsInAnyOrderAndBringTheirSideEffects) {
    // Without a connection the call itself throws; there is no task to fail.
    EXPECT_THROW(Socket.SendRequestAsync<Profile>("early"), NetworkConnectionException);
    Connect();
    Listen("all", "");
    const auto first = Socket.SendRequestAsync<Profile>("save", Named("Ann"));
    const auto second = Socket.SendRequestAsync<Profile>("get");
    EXPECT_EQ(proto::ToString(NextFrame().request()),
              R"({"sequenceNumber":"1","actionName":"save","payload":"CgNBbm4="})");
    // Answers the second request first, so matching by order of arrival would swap the results.
    Wire answer = ResponseFrame(NextFrame().correlation_id(), Named("second"));
    // A side effect of an unknown type is skipped and must not hold back the one after it.
    answer.mutable_response()->add_side_effects()->set_type_url("host/not.Known");
    answer.mutable_response()->add_side_effects()->PackFrom(Named("effect"));
    Push(answer);
    Push(ResponseFrame(first.Metadata.CorrelationId, Named("first")));

    EXPECT_EQ(Outcome(first.Task).Data.name(), "first");
    EXPECT_EQ(Outcome(second.Task).Data.name(), "second");
    EXPECT_THAT(Heard, ElementsAre("all:effect"));
}

TEST_F(SocketClientTest, BadAnswersFailTheirRequestAndLeaveTheConnectionOpen) {
    Connect();
    // An error from the server, a payload of the wrong type, a response without a payload, and a
    // frame kind that does not answer a request.
    const std::pair<Wire, std::string> answers[] = {
        {proto::ParseJson<Wire>(R"({"error":{"code":"CODE_NOT_FOUND"}})"), "CODE_NOT_FOUND"},
        {ResponseFrame("", proto::Empty()), "Unexpected message type:Google.Protobuf.Empty"},
        {proto::ParseJson<Wire>(R"({"response":{}})"), "Fail to get class type by name:"},
        {proto::ParseJson<Wire>(R"({"ack":{}})"), "Packet contains unexpected payload type:'Ack'"},
    };
    // Copies each answer, since the id of the request it belongs to is known only after the
    // request was sent.
    for (auto [answer, failure] : answers) {
        const auto outcome = Describe(Socket.SendRequestAsync<Profile>("get").Task);
        answer.set_correlation_id(NextFrame().correlation_id());
        Push(answer);
        EXPECT_THAT(Outcome(outcome), AllOf(HasSubstr("ProtocolException"), HasSubstr(failure)));
    }
    // These three frames belong to no request: one does not parse, and two lack an id. They are
    // reported and otherwise ignored, as the ping that follows shows.
    Peer->sendBinaryMessage("\x0A\x7F");
    Push(ResponseFrame("", Named("nobody")));
    Push(proto::ParseJson<Wire>(R"({"notification":{}})"));
    PingPong();
    // Four bad answers and three stray frames give six entries, because the ack fails its request
    // without being reported as a protocol error.
    EXPECT_THAT(ProtocolErrors, ElementsAre(HasSubstr("CODE_NOT_FOUND"), StartsWith("Fail unpack message:"),
                                            StartsWith("Fail unpack message:"), StartsWith("Fail unpack packet:"),
                                            EndsWith("reason:Receive response with empty correlationId"),
                                            EndsWith("Receive notification with empty correlationId field")));
}

TEST_F(SocketClientTest, RequestsTimeOutByTheirOwnLimitOrWhenAuthorizationIsWithdrawnOrTheClientDisposed) {
    Connect();
    auto hasty = Socket.PrepareRequest<Profile>(RequestConfig<>{.ActionName = "get", .Timeout = 0.5s});
    const auto hastyOutcome = Describe(Socket.SendRequestAsync(hasty));
    const auto patientOutcome = Describe(Socket.SendRequestAsync<Profile>("get").Task);
    // Past the 0.5 s limit of the hasty request but within the default limit of the patient one.
    Pass(0.6s);
    EXPECT_THAT(hastyOutcome.Result(), HasSubstr("TimeoutException"));

    // The oldest frame is the hasty request, so this answer comes after its timeout and may only
    // be logged.
    Push(ResponseFrame(NextFrame().correlation_id(), Named("late")));
    // Takes the patient request out of the queue, so that `PingPong` finds its pong.
    NextFrame();
    PingPong();
    EXPECT_THAT(Log.Messages(LogLevel::Information), Contains(StartsWith("Receive unexpected response")));
    EXPECT_TRUE(patientOutcome.IsRunning());
    Socket.SetAuthorized(false);
    // Read without waiting: withdrawing authorization ends the open request on the spot, and so
    // does `Dispose` below.
    EXPECT_THAT(patientOutcome.Result(), HasSubstr("TimeoutException"));

    const auto abandonedOutcome = Describe(Socket.SendRequestAsync<Profile>("get").Task);
    Socket.Dispose();
    EXPECT_THAT(abandonedOutcome.Result(), HasSubstr("TimeoutException"));
}

TEST_F(SocketClientTest, NotificationsGoToListenersOfTheirTypeAndActionPrefix) {
    Connect();
    // Subscribed first, so that its exception would keep the others from hearing if it were not
    // contained.
    Socket.Subscribe(
        std::make_shared<NotificationDelegate<Profile>>([](auto&&...) { throw std::runtime_error("Oops"); }), "a");
    const auto broad = Listen("a", "a");
    // The same listener on the same action a second time must not hear things twice.
    Socket.Subscribe(broad, "a");
    // Outer slashes do not matter, so this listens to "a/b".
    Listen("ab", "/a/b/");
    // Prefixes match whole segments: "a" covers "a/b/c", "a" and "a/x", but not "ab".
    for (const char* action : {"a/b/c", "a", "a/x", "ab"})
        Push(NotificationFrame(action, Named(action)));
    // The action fits, but the payload is of another type, so no listener gets it.
    Push(NotificationFrame("a", proto::Empty()));
    PingPong();
    Socket.Unsubscribe(broad, "a");
    Push(NotificationFrame("a/b", Named("last")));
    PingPong();
    EXPECT_THAT(Heard, ElementsAre("a:a/b/c", "ab:a/b/c", "a:a", "a:a/x", "ab:last"));

    Socket.SendNotificationAcknowledge({.CorrelationId = "n-a"});
    const Wire ack = NextFrame();
    EXPECT_EQ(ack.ack().correlation_id(), "n-a");
    // The acknowledgement names the received id and carries an id of its own.
    EXPECT_THAT(ack.correlation_id(), SizeIs(36));
    // Its sequence number is still 1, so the acknowledgement before it did not use one up.
    Socket.SendNotification("hello", DeliveryMode::AtLeaseOnce);
    EXPECT_THAT(
        proto::ToString(NextFrame().notification()),
        StartsWith(R"({"sequenceNumber":"1","deliveryMode":"DELIVERY_MODE_AT_LEAST_ONCE","actionName":"hello")"));
}

TEST_F(SocketClientTest, RetriedRequestWaitsUntilAuthorizedAndDropsTheConnectionWhenExhausted) {
    Policy policy([](const std::exception& error) { return dynamic_cast<const TimeoutException*>(&error) != nullptr; });
    // One retry after a pause of 1 s, and only for timeouts.
    policy.WithLinearRetry(1s, 1);
    Socket.RequireAuthorize = true;
    const auto outcome = Describe(Socket.SendRequestWithRetriesAsync<Profile>("get", policy));
    Connect();
    // Had the request gone out before authorization, its frame would be read here in place of the
    // pong.
    PingPong();
    Socket.SetAuthorized(true);
    const Wire first = NextFrame();
    // Covers the timeout of the first attempt and the pause of 1 s. The retry must repeat the same
    // frame, ids included, so both attempts count as one request.
    Pass(4.2s);
    EXPECT_TRUE(proto::Equals(NextFrame(), first));
    Pass(3.1s);
    EXPECT_THAT(outcome.Result(), HasSubstr("TimeoutException"));
    EXPECT_THAT(Disconnects, ElementsAre(DisconnectReason::RequestFailWithRetries));

    Connect();
    Socket.SetAuthorized(true);
    const auto interrupted = Describe(Socket.SendRequestWithRetriesAsync<Profile>("get", policy));
    // Brings the request to its last attempt before the server closes. The loss of the connection
    // and the exhausted retries then fall together and must give one report.
    Pass(4.2s);
    Peer->close();
    EXPECT_THAT(Outcome(interrupted), HasSubstr("TimeoutException"));
    EXPECT_THAT(Disconnects, ElementsAre(_, DisconnectReason::Unknown)) << "one loss is reported once";
}

TEST_F(SocketClientTest, ServersCloseIsReportedOnceAndOurOwnNotAtAll) {
    Connect();
    Peer->close();
    PumpUntil([this] { return !Socket.Connected(); });
    // Enough time for a reconnect to show, if losing an open connection started one.
    Pass(5s);
    EXPECT_TRUE(Socket.CanConnect()) << "only opening is retried";

    Connect();
    Socket.Disconnect();
    PumpUntil([this] { return Peer->state() == QAbstractSocket::UnconnectedState; });
    // The second connection was closed by the client itself and adds neither an error nor a
    // disconnect.
    EXPECT_THAT(TransportErrors, ElementsAre("Connection closed code:1000 message:empty"));
    EXPECT_THAT(Disconnects, ElementsAre(DisconnectReason::Unknown));
}

TEST_F(SocketClientTest, OpeningIsTriedFourTimesWhetherRefusedOrIgnored) {
    Listener.close();
    Socket.Connect(true);
    for (std::size_t attempts = 1; attempts <= 3; ++attempts) {
        // The refusal comes from a real socket, so it has to be awaited before the clock moves on
        // to the next attempt.
        PumpUntil([&] { return TransportErrors.size() == attempts; });
        EXPECT_TRUE(Socket.Connecting());
        // Sends the fourth attempt to a server that accepts the connection and does not answer the
        // handshake, so it ends by its time limit instead of a refusal.
        if (attempts == 3)
            Socket.Address = QUrl(QString::fromStdString(Server.Url()).replace("http", "ws"));
        Pass(1s);
    }
    Server.Take("/");
    Pass(3s);
    EXPECT_THAT(TransportErrors, ElementsAre(HasSubstr("refused"), _, _, HasSubstr("in time")));
    // The failed attempts are transport errors; the disconnect is reported once, after the last of
    // them.
    EXPECT_THAT(Disconnects, ElementsAre(DisconnectReason::Unknown));
    EXPECT_TRUE(Socket.CanConnect());
}

TEST_F(SocketClientTest, DisconnectAndDisposeCancelAPendingReconnect) {
    IsReachable = false;
    // Without retries an unreachable network is reported at once. The calls with `true` below wait
    // for another attempt instead, and so the count stays at one.
    Socket.Connect(false);
    EXPECT_THAT(Disconnects, SizeIs(1));
    for (const auto end : {&SocketClient::Disconnect, &SocketClient::Dispose}) {
        Socket.Connect(true);
        (Socket.*end)();
        // Lives for one round, and its destruction removes the connection, so a round does not
        // listen for the next.
        const QObject listener;
        QObject::connect(&Retry, &IRetryController::OnComplete, &listener, [] { ADD_FAILURE() << "still waiting"; });
        Pass(5s);
    }
    EXPECT_THAT(Disconnects, SizeIs(1));
}

TEST_F(SocketClientTest, OnlySilenceInTheForegroundLosesTheConnection) {
    Heartbeat.Timeout = 5s;
    Connect();
    Pass(4s);
    // Restarts the count of silence, which makes the second 4 s harmless under the 5 s limit.
    PingPong();
    // A jump of the calendar date must not be taken for a day of silence.
    Clock::Instance().SetDate(Clock::Instance().UtcNow().addDays(1));
    Pass(4s);
    Lifecycle::Instance().SetWindowFocused(false);
    Pass(30s);
    Lifecycle::Instance().SetWindowFocused(true);
    // The count starts again when focus returns: added to the 4 s before the pause, these would
    // exceed the limit.
    Pass(4s);
    EXPECT_TRUE(Socket.Connected());
    Pass(20s);
    EXPECT_THAT(Disconnects, ElementsAre(DisconnectReason::Heartbeat));
}

TEST_F(SocketClientTest, BackoffDoublesUpToItsLimitAndNeverGivesUp) {
    ExponentialBackoffRetryController backoff;
    int completed = 0;
    QObject::connect(&backoff, &IRetryController::OnComplete, [&] { ++completed; });
    for (int attempt = 0; attempt < 40; ++attempt) {
        // The upper bound doubles from 4 s to 8 s and is then held at 9 s. Each wait ends between
        // half the bound and the bound, so the first is still open at 1.9 s and over by 4 s.
        const Seconds longest = attempt == 0 ? 4s : attempt == 1 ? 8s : 9s;
        backoff.Run();
        Pass(longest / 2 - 0.1s);
        EXPECT_EQ(completed, attempt);
        Pass(longest / 2 + 0.1s);
        EXPECT_EQ(completed, attempt + 1);
    }
}

} // namespace
} // namespace tavrin::pelk
