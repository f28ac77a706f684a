/*
 * Checks the server-sent event parser on raw bytes first, and then `EventSource` over a live
 * connection. The connection tests start `Source`, take its call at `/sse` and stream, refuse or
 * ignore it. Signals feed `Received`, `Connects` and the last disconnect reason, and the tests
 * pump until these change. A source can be started again after a disconnect, but not after
 * `Dispose`.
 */
#include "platform/networking/notifications/event_source.h"
#include "platform/networking/support/networking_test.h"

namespace tavrin::pelk {
namespace {

using namespace testing;
using namespace std::string_literals;
using Events = std::vector<EventSourceMessageEvent>;

TEST(EventStreamParser, ReadsTheSameEventsHoweverTheBodyIsCutUp) {
    // Values lose the spaces around them, and CRLF, LF and a lone CR all end a line. Data without
    // an event name raises nothing and does not leak into the next event. Field names must match
    // exactly, so " event" and "Data" are ignored. A byte order mark selects the encoding, and the
    // `s` suffix keeps the zero bytes of the UTF-16 body.
    const std::pair<std::string, Events> bodies[] = {
        {"event: a\ndata: x:y \ndata:\xC3\xA9\n\n", {{"a", "x:y\n\xC3\xA9"}}},
        {"event:a\r\ndata:1\r\n\r\nevent:b\r\r", {{"a", "1"}, {"b", ""}}},
        {"data: lost\n\n:comment\nevent: a\nid: 7\ndata\n event: b\nData: 2\n\n", {{"a", ""}}},
        {"\xEF\xBB\xBF"
         "event: a\n\nevent: unfinished\n",
         {{"a", ""}}},
        {"\xFF\xFE"
         "e\0v\0e\0n\0t\0:\0a\0\n\0\n\0"s,
         {{"a", ""}}},
    };
    for (const auto& [body, expected] : bodies) {
        // Pieces of one byte split CRLF pairs, the two-byte character and the byte order marks, so
        // the parser has to carry its state from one `Feed` to the next.
        for (const std::size_t size : {std::size_t{1}, std::size_t{3}, body.size()}) {
            EventStreamParser parser;
            Events events;
            for (std::size_t at = 0; at < body.size(); at += size)
                std::ranges::copy(parser.Feed(body.substr(at, size)), std::back_inserter(events));
            EXPECT_EQ(events, expected) << body << " in pieces of " << size;
        }
    }
}

TEST(EventStreamParser, RefusesALineOrAnEventThatNeverEnds) {
    // Each line is short, but 1001 lines of 1000 characters add up to 1,001,000, so the limit must
    // count the whole event and not just the current line.
    std::string manyLines;
    for (int line = 0; line < 1001; ++line)
        manyLines += "data: " + std::string(1000, 'x') + '\n';
    for (const auto& body : {"event: a\ndata: " + std::string(1'000'001, 'x'), manyLines}) {
        EventStreamParser parser;
        EXPECT_THROW(parser.Feed(body), std::length_error);
    }
    EventStreamParser parser;
    // Just under the limit, a finished event is still accepted.
    EXPECT_EQ(parser.Feed("event: a\ndata: " + std::string(999'000, 'x') + "\n\n").size(), 1u);
}

class EventSourceTest : public NetworkingTest {
protected:
    EventSourceTest() {
        QObject::connect(&Source, &EventSource::OnMessageReceived,
                         [this](const auto& event) { Received.push_back(event); });
        QObject::connect(&Source, &EventSource::OnSuccessfulConnect, [this] { ++Connects; });
        QObject::connect(&Source, &EventSource::OnDisconnected,
                         [this](const auto& event) { m_Reason = ExceptionMessage(event.Exception); });
    }

    // Holds the reason of the latest disconnect only, so read it before starting the source again.
    std::string DisconnectReason() {
        PumpUntil([this] { return Source.IsDisconnected(); });
        return m_Reason;
    }

    MetadataCreator Metadata;
    // Takes `Metadata` by name, so it has to be declared after it.
    EventSource Source{QUrl(QString::fromStdString(Server.Url() + "sse")), *Client, Metadata};
    Events Received;
    int Connects = 0;

private:
    std::string m_Reason;
};

TEST_F(EventSourceTest, IdentifiesThenRaisesEventsAsTheyArriveUntilTheStreamEnds) {
    Source.Start();
    Server.Take("identify").Reply(AccountReply(TokenFor("ann")));
    Call stream = Server.Take("/sse");
    EXPECT_EQ(stream.Method, "GET");
    EXPECT_EQ(stream.Headers["X-Authorization"], TokenFor("ann"));
    // The identification went out before this call and used up a number.
    EXPECT_EQ(stream.Headers["X-Sequence-Number"], "2");

    stream.BeginStream("text/event-stream; charset=utf-8");
    PumpUntil([this] { return Connects == 1; });
    // Starting a connected source must do nothing; a second connection would break the quiet check
    // at the end.
    Source.Start();
    stream.Write("event: one\n\n");
    // Waiting here proves that an event is raised while the stream is still open.
    PumpUntil([this] { return Received.size() == 1; });
    stream.Write("event: two\ndata: x\n\n");
    stream.HangUp();

    EXPECT_EQ(DisconnectReason(), "The event stream ended");
    EXPECT_EQ(Received, (Events{{"one", ""}, {"two", "x"}}));
    EXPECT_TRUE(Server.IsQuiet());
}

TEST_F(EventSourceTest, EveryFailureEndsInADisconnect) {
    Source.Start();
    Server.Take("identify").Reply(503);
    EXPECT_EQ(DisconnectReason(), "Unauthorized");

    LogIn();
    // Serves only as the redirect target; it has to stay quiet.
    LockstepServer other;
    // The last case leaves the call unanswered and moves the clock an hour ahead instead.
    const std::pair<std::string, std::function<void(const Call&)>> failures[] = {
        {"503", [](const Call& call) { call.Reply(503); }},
        {"does not return server-sent events", [](const Call& call) { call.BeginStream("text/html"); }},
        {"307", [&](const Call& call) { call.Reply(307, "", "Location: " + other.Url() + "\r\n"); }},
        {"Request timeout", [](const Call&) { Clock::Instance().Step(1h); }},
    };
    for (const auto& [reason, fail] : failures) {
        Source.Start();
        fail(Server.Take("/sse"));
        EXPECT_THAT(DisconnectReason(), HasSubstr(reason));
    }
    // Even the stream that opened with the wrong content type must not count as a connection.
    EXPECT_EQ(Connects, 0);
    EXPECT_TRUE(other.IsQuiet()) << "the token must not follow a redirect";
}

TEST_F(EventSourceTest, AStreamThatNeverEndsAnEventIsDropped) {
    LogIn();
    Source.Start();
    const Call stream = Server.Take("/sse");
    stream.BeginStream();
    stream.Write("event: a\ndata: " + std::string(1'000'001, 'x'));
    EXPECT_THAT(DisconnectReason(), HasSubstr("longer than a million"));
    EXPECT_TRUE(Received.empty());
}

TEST_F(EventSourceTest, DisposeEndsTheStreamForGood) {
    LogIn();
    Source.Start();
    const Call stream = Server.Take("/sse");
    stream.BeginStream();
    PumpUntil([this] { return Connects == 1; });
    Source.Dispose();
    EXPECT_THAT(DisconnectReason(), HasSubstr("disposed"));
    // Watches the server's end of the socket, so the connection must really be closed and not
    // merely be marked as disposed.
    PumpUntil([&] { return stream.Socket->state() == QAbstractSocket::UnconnectedState; });
    EXPECT_THROW(Source.Start(), std::logic_error);
}

} // namespace
} // namespace tavrin::pelk
