/*
 * Runs SendWebRequest against servers on the local machine and compares both ends of the exchange:
 * the WebResponse that comes back, and the requests or arrivals that the server noted.
 * LoopbackServer answers by path, HangingUpServer can close a connection unanswered, and
 * ClosingRelay stands between it and the client to cut a connection already in use. A failed
 * request is a value with a Result, a Status and an Error, so the tests compare those and catch
 * nothing. Send waits for one response; tests that need two posts in flight start both before they
 * spin. Changes to Qt's process-wide TLS and proxy settings are put back within the test that
 * makes them.
 */
#include "engine/web.h"
#include "support/closing_relay.h"
#include "support/engine_test.h"
#include "support/hanging_up_server.h"
#include "support/loopback_server.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <fmt/format.h>

namespace tavrin {
namespace {

using Outcome = WebResponse::Outcome;
using testing::HasSubstr;

using test::Answer;
using test::Arrival;
using test::HangingUpServer;
using test::Wire;

// Compared as a whole text. A GET that is lost the same way gets only the part before the comma,
// since the rest speaks of posts.
const std::string Refused = "Connection failed: it closed before an answer, and the post is not sent again";

/// Makes web requests trust the certificate alone, for as long as it lives.
class TrustOnly {
public:
    explicit TrustOnly(const test::TestCertificate& certificate) : m_Before(QSslConfiguration::defaultConfiguration()) {
        auto configuration = m_Before;
        // The list is replaced, not added to, so the system's own authorities do not count while
        // this object lives.
        configuration.setCaCertificates({QSslCertificate(QByteArray::fromStdString(certificate.CertificatePem))});
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    // The default is one setting for the whole process. Objects that overlap must end in the
    // reverse order of their making, or an inner one would bring back the settings of an outer one
    // that has already gone.
    ~TrustOnly() { QSslConfiguration::setDefaultConfiguration(m_Before); }

private:
    QSslConfiguration m_Before;
};

struct WebRequests : test::EngineTest {
    // Takes its own copy, so a test can keep a named request, change a field and send it again.
    WebResponse Send(WebRequest request) { return Await(SendWebRequest(std::move(request))); }

    test::LoopbackServer Server;
};

// The word "secret" stands once in a query and once in a path, so an error text that quoted either
// part of the address would be caught. Status stays 0 where no HTTP answer came.
TEST_F(WebRequests, FailuresAreValuesThatKeepTheAddressToThemselves) {
    Server.On("/busy", 503, "later");
    const std::tuple<std::string, Outcome, int> cases[] = {
        {Server.Url("/busy?key=secret"), Outcome::HttpError, 503},
        {test::RefusingUrl + "secret", Outcome::ConnectionError, 0},
        {"file:///etc/passwd", Outcome::ConnectionError, 0},
        {"", Outcome::ConnectionError, 0},
    };
    for (const auto& [url, outcome, status] : cases) {
        const auto response = Send(WebRequest::Get(url));
        EXPECT_EQ(response.Result, outcome) << url;
        EXPECT_EQ(response.Status, status) << url;
        EXPECT_THAT(response.Error, testing::AllOf(testing::Ne(""), testing::Not(HasSubstr("secret"))));
    }
}

TEST_F(WebRequests, BodiesArriveInTheirForm) {
    Server.On("/", 200, "ok");
    // The length 3 is given because a plain literal would end at its zero byte and post only "a".
    EXPECT_EQ(Send(WebRequest::Post(Server.Url(), std::string("a\0b", 3))).Body, "ok");
    Send(WebRequest::PostForm(Server.Url(), {{"sum", "1+1 &"}, {"b", ""}}));
    Send(WebRequest::PostMultipart(Server.Url(), {{"shot", "PNG", "a.png", "image/png"}}));

    const auto requests = Server.Requests();
    // An assertion that stops the test, because the lines below index three requests.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Body, std::string("a\0b", 3));
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/octet-stream");
    // Inside a value "+" becomes %2B, the space %20 and "&" %26, so the one bare "&" parts the
    // fields. The empty value keeps its "b=".
    EXPECT_EQ(requests[1].Body, "sum=1%2B1%20%26&b=");
    // Only a part is compared, as the boundary text is not fixed here; the closing "--" shows that
    // a delimiter follows the three bytes directly.
    EXPECT_THAT(requests[2].Body,
                HasSubstr("name=\"shot\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n--"));
}

TEST_F(WebRequests, APostIsNeverSentAgainWhenAConnectionMadeForItHangsUpUnanswered) {
    // The server hangs up on every fresh connection before it answers. A post without a body is a post too.
    const std::vector<std::string> sent{"first", "", "third"};
    HangingUpServer server(0);
    for (const auto& body : sent)
        EXPECT_EQ(Send(WebRequest::Post(server.Url(), body)).Error, Refused);
    // Equal lists mean one arrival for each post, in order. A single repeat would give "first",
    // "first", "", "third".
    EXPECT_EQ(server.Bodies(), sent);
    EXPECT_EQ(Send(WebRequest::Get(server.Url())).Error, "Connection failed: it closed before an answer");

    // Sent on to another place, which hangs up unanswered, the post is not sent there again.
    HangingUpServer moving(1, [](const Arrival& arrival) {
        // The first place answers with a redirect; an empty optional makes the server hang up on
        // any other path.
        return arrival.Path == "/" ? std::optional<Answer>({308, "/here"}) : std::nullopt;
    });
    EXPECT_EQ(Send(WebRequest::Post(moving.Url(), "moved")).Error, Refused);
    // Two entries are one visit to each place. A repeat after the redirect would add a second
    // "/here".
    EXPECT_EQ(moving.Arrivals(), (std::vector<Arrival>{{"/", "moved"}, {"/here", "moved"}}));
}

// The relay cuts the first try before the server notes it, so each request tried here has a single
// arrival even though it was sent twice. A loss on a reused connection allows one more try, a loss
// on a new one allows none.
TEST_F(WebRequests, ARequestThatAKeptAliveConnectionLosesIsSentOnceMoreOnANewOne) {
    for (const Wire wire : {Wire::Http, Wire::Https, Wire::Http2}) {
        HangingUpServer server(
            100,
            [](const Arrival& arrival) -> std::optional<Answer> {
                if (arrival.Path == "/refused")
                    return std::nullopt;
                return Answer{200, "", arrival.Path};
            },
            wire);
        test::ClosingRelay relay(server.Url());
        const TrustOnly trust(server.Certificate());
        // Sent on a connection that has just answered, which the relay closes as the request goes out.
        const auto lost = [&](WebRequest request) {
            // This GET leaves behind an open connection that has answered, which the next request
            // can reuse. Without it the request would go out on a new connection and not be
            // repeated.
            EXPECT_EQ(Send(WebRequest::Get(relay.Url("/kept"))).Body, "/kept");
            // What the last answer left to say on the connection has been said.
            const QDeadlineTimer settled(50);
            SpinUntil([&] { return settled.hasExpired(); });
            // Armed only after "/kept" is answered and the connection has gone quiet; any earlier
            // write would use up the close meant for the request under test.
            relay.CloseAtNextWrite();
            return Send(std::move(request));
        };
        const auto name = static_cast<int>(wire);
        const auto post = lost(WebRequest::Post(relay.Url("/post"), "post"));
        EXPECT_EQ(post.Body, "/post") << name << post.Error;
        const auto bodiless = lost(WebRequest::Post(relay.Url("/bodiless"), ""));
        EXPECT_EQ(bodiless.Body, "/bodiless") << name << bodiless.Error;
        const auto read = lost(WebRequest::Get(relay.Url("/read")));
        EXPECT_EQ(read.Body, "/read") << name << read.Error;
        // Sent once more, it is hung up on by the server itself, and not sent a third time.
        EXPECT_EQ(lost(WebRequest::Post(relay.Url("/refused"), "refused")).Error, Refused) << name;
        // One close for each of the four calls of lost, which proves that every first try really
        // was cut.
        EXPECT_EQ(relay.Closed(), 4) << name;

        auto arrivals = server.Arrivals();
        // Removes all the warm-up requests, one from each call of lost, and leaves those under
        // test.
        std::erase(arrivals, Arrival{"/kept", ""});
        EXPECT_EQ(arrivals,
                  (std::vector<Arrival>{{"/post", "post"}, {"/bodiless", ""}, {"/read", ""}, {"/refused", "refused"}}))
            << name;
    }
}

TEST_F(WebRequests, TwoPostsRedirectedInFlightReachEachPlaceOnce) {
    // The server sends every post on within its origin, and closes each connection once it has answered, unannounced,
    // so that a connection that Qt keeps for the next request may be closed under it.
    for (const int status : {307, 308}) {
        // "/a0" is sent on to "/r/a0", which starts with "/r" and so is answered in place: one
        // redirect for each post.
        HangingUpServer server(1, [status](const Arrival& arrival) {
            return arrival.Path.starts_with("/r") ? Answer{} : Answer{status, "/r" + arrival.Path};
        });
        server.CloseOnceAnswered();
        std::vector<WebResponse> responses;
        for (int round = 0; round < 20; ++round) {
            // Both posts are started before the spin, so they are in flight together and may
            // compete for the same kept connections.
            auto first = SendWebRequest(WebRequest::Post(server.Url(fmt::format("/a{}", round)), "a"));
            auto second = SendWebRequest(WebRequest::Post(server.Url(fmt::format("/b{}", round)), "b"));
            SpinUntil([&] { return first.IsDone() && second.IsDone(); });
            responses.insert(responses.end(), {first.Result(), second.Result()});
        }

        // Counts by path over all rounds; the round number in each path keeps the posts apart.
        std::map<std::string, int> arrivals;
        for (const auto& arrival : server.Arrivals())
            ++arrivals[arrival.Path];
        for (int round = 0; round < 20; ++round)
            for (const char* post : {"a", "b"}) {
                // The first place must have each post exactly once. The second may have missed it,
                // as a post lost on the way ends with the Refused error, and a path that is absent
                // from the map counts as 0.
                EXPECT_EQ(arrivals[fmt::format("/{}{}", post, round)], 1) << status << post << round;
                EXPECT_LE(arrivals[fmt::format("/r/{}{}", post, round)], 1) << status << post << round;
            }
        // A post that lost a closed connection twice in one attempt failed on it, not at the redirect.
        for (const auto& response : responses)
            EXPECT_THAT(response.Error, testing::AnyOf("", Refused)) << status;
    }
}

TEST_F(WebRequests, APostFollowsAShortChainOfRedirectsWithinItsOrigin) {
    // "/n3" is sent on to "/n2", and so on to "/n0", which answers.
    Server.On("*", [&](const test::ReceivedRequest& request) {
        // The number after "/n" is how many redirects are left: "/n5" gives 5 and leads to "/n4".
        // Other paths have 0 and reach the last line unless one of the checks below takes them.
        const int left = request.Path.starts_with("/n") ? std::stoi(request.Path.substr(2)) : 0;
        if (request.Path == "/loop")
            return test::Reply{307, "", {{"Location", "/loop"}}};
        if (request.Path == "/see")
            return test::Reply{303, "", {{"Location", "/n0"}}};
        if (request.Path == "/away")
            return test::Reply{307, "", {{"Location", test::RefusingUrl}}};
        if (left > 0)
            return test::Reply{left % 2 ? 307 : 308, "", {{"Location", fmt::format("/n{}", left - 1)}}};
        return test::Reply{200, request.Method + " " + request.Body};
    });
    // The final status, the answer, and how many places had the post.
    const std::tuple<std::string, int, std::string, std::size_t> cases[] = {
        {"/n2", 200, "POST body", 3}, {"/n5", 200, "POST body", 6},
        {"/n6", 307, "", 6},   // One more is too long a chain: each place had it once.
        {"/loop", 307, "", 1}, // It is not sent to a place twice.
        {"/away", 307, "", 1}, // Nor out of its origin.
        {"/see", 200, "GET ", 2},
    };
    // "/n5" needs five redirects and passes through six places. "/n6" also visits six, "/n6" to
    // "/n1", and stops there because the sixth redirect is not followed; as 1 is odd, the status
    // left is 307. After the 303 of "/see" the post goes on as a GET without a body, hence "GET "
    // with nothing behind it.
    for (const auto& [path, status, answer, places] : cases) {
        // The server keeps its requests from case to case, so each case counts only what came
        // after this point.
        const auto before = Server.Requests().size();
        const auto response = Send(WebRequest::Post(Server.Url(path), "body"));
        EXPECT_EQ(response.Status, status) << path;
        // A redirect that is not followed counts as an error for the post, although its status is
        // below 400.
        EXPECT_EQ(response.Result, status == 200 ? Outcome::Success : Outcome::HttpError) << path << response.Error;
        EXPECT_EQ(response.Body, answer) << path;
        const auto requests = Server.Requests();
        std::set<std::string> visited;
        for (auto request = requests.begin() + static_cast<std::ptrdiff_t>(before); request != requests.end();
             ++request)
            visited.insert(request->Path);
        EXPECT_EQ(requests.size() - before, places) << path;
        // The number of requests and the number of different paths must both equal places;
        // together they rule out a second visit to any of them.
        EXPECT_EQ(visited.size(), places) << path;
    }
}

TEST_F(WebRequests, APostFollowsARedirectThatSpellsOutTheDefaultPort) {
    // The server stands in for the origin as its proxy, so that the origin has the default port.
    Server.On("*", [](const test::ReceivedRequest& request) {
        // Compared by its end, because a request to an HTTP proxy names the whole address and not
        // just the path.
        if (request.Path.ends_with("/moved"))
            return test::Reply{307, "", {{"Location", "http://cindra.test:80/here"}}};
        return test::Reply{200, request.Path};
    });
    const auto before = QNetworkProxy::applicationProxy();
    const QUrl proxy(QString::fromStdString(Server.Url()));
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, proxy.host(), static_cast<quint16>(proxy.port())});
    const auto response = Send(WebRequest::Post("http://cindra.test/moved", "body"));
    // Put back before the checks, since the ASSERT below leaves the test at once when it fails and
    // the proxy would then hold for later tests.
    QNetworkProxy::setApplicationProxy(before);
    EXPECT_EQ(response.Error, "");
    EXPECT_THAT(response.Body, testing::EndsWith("/here"));
    ASSERT_EQ(Server.Requests().size(), 2u);
    EXPECT_EQ(Server.Requests()[1].Body, "body");
}

TEST_F(WebRequests, AMethodOtherThanGetOrPostIsRefused) {
    Server.On("*", 200, "ok");
    // Methods are matched by exact case, so "get" is refused like "PUT", and an empty method is
    // not taken for GET.
    for (const std::string method : {"PUT", "DELETE", "HEAD", "get", ""}) {
        auto request = WebRequest::Post(Server.Url(), "body");
        request.Method = method;
        const auto response = Send(request);
        EXPECT_EQ(response.Result, Outcome::ConnectionError) << method;
        EXPECT_EQ(response.Error, "Only GET and POST are sent, not \"" + method + '"');
    }
    // The refusal comes before anything is sent: the server would have answered any path with 200.
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(WebRequests, APostOverTlsArrivesOnceAndWholeOnEitherProtocol) {
    std::string large(200'000, ' ');
    // The step of 7 shares no factor with 26, so the text runs a, h, o, v, c and on through all 26
    // letters before it repeats. A piece lost or moved shows, unless it shifts the text by a
    // multiple of 26.
    for (std::size_t at = 0; at < large.size(); ++at)
        large[at] = static_cast<char>('a' + at * 7 % 26);
    for (const Wire wire : {Wire::Https, Wire::Http2}) {
        // It hangs up on "/gone" unanswered and sends "/moved" on to "/here".
        HangingUpServer server(
            100,
            [](const Arrival& arrival) -> std::optional<Answer> {
                if (arrival.Path == "/gone")
                    return std::nullopt;
                if (arrival.Path == "/moved")
                    return Answer{307, "/here"};
                return Answer{200, "", arrival.Path};
            },
            wire);

        const TrustOnly trust(server.Certificate());
        // The large post and the redirected one overlap, so on HTTP/2 they can share a connection.
        auto whole = SendWebRequest(WebRequest::Post(server.Url("/a"), large));
        auto moved = SendWebRequest(WebRequest::Post(server.Url("/moved"), "moved"));
        SpinUntil([&] { return whole.IsDone() && moved.IsDone(); });
        EXPECT_EQ(whole.Result().Body, "/a") << static_cast<int>(wire) << whole.Result().Error;
        EXPECT_EQ(moved.Result().Body, "/here") << static_cast<int>(wire) << moved.Result().Error;
        // Lost on a kept-alive connection, it is sent once more, and lost on its own.
        EXPECT_EQ(Send(WebRequest::Post(server.Url("/gone"), "gone")).Error, Refused) << static_cast<int>(wire);

        auto arrivals = server.Arrivals();
        // The two posts in flight may arrive in either order, so the list is sorted by path. The
        // two "/gone" entries are equal, and their order among themselves does not matter.
        std::ranges::sort(arrivals, {}, &Arrival::Path);
        EXPECT_EQ(arrivals,
                  (std::vector<Arrival>{
                      {"/a", large}, {"/gone", "gone"}, {"/gone", "gone"}, {"/here", "moved"}, {"/moved", "moved"}}))
            << static_cast<int>(wire);
    }
}

TEST_F(WebRequests, ARefusedTlsConnectionIsNamedForWhatItsCertificateLacks) {
    const std::tuple<test::CertificateKind, bool, std::string> cases[] = {
        {{}, false, "the server's certificate is not trusted"},
        {{.Expired = true}, true, "the server's certificate has expired"},
        {{.Address = "127.0.0.2"}, true, "the server's certificate is for another name"},
    };
    // In the second and third cases the certificate itself is trusted, which leaves the expiry or
    // the name as the only ground for refusal.
    for (const auto& [kind, trusted, cause] : cases) {
        const HangingUpServer server(1, {}, Wire::Https, kind);
        // Optional, so that the first case runs under the usual settings; it ends with each pass,
        // before the next server is made.
        std::optional<TrustOnly> trust;
        if (trusted)
            trust.emplace(server.Certificate());
        const auto response = Send(WebRequest::Post(server.Url(), "refused"));
        EXPECT_EQ(response.Result, Outcome::ConnectionError) << cause;
        EXPECT_EQ(response.Error, "Connection failed: " + cause);
        // The handshake fails before the request is written, so the body does not leave the
        // client.
        EXPECT_TRUE(server.Arrivals().empty()) << cause;
    }

    // A server that speaks plain HTTP on the port.
    Server.On("*", 200, "plain");
    auto url = Server.Url();
    // Changes the scheme alone, "http" to "https", and keeps the host and the port of the plain
    // server.
    url.replace(0, 4, "https");
    EXPECT_EQ(Send(WebRequest::Get(url)).Error, "Connection failed: the server did not complete a TLS handshake");
}

TEST_F(WebRequests, ATokenNeverFollowsARedirectToAnotherOrigin) {
    test::LoopbackServer other;
    other.On("/", 200, "there");
    Server.On("/", [&](const auto&) { return test::Reply{307, "", {{"Location", other.Url()}}}; });

    auto request = WebRequest::Get(Server.Url());
    // Without headers of its own the GET does follow to the other server, which shows that the
    // header makes the difference below.
    EXPECT_EQ(Send(request).Body, "there");
    request.Headers = {{"X-Authorization", "token"}};
    const auto refused = Send(request);
    EXPECT_EQ(refused.Result, Outcome::HttpError);
    EXPECT_EQ(refused.Status, 307);
    // Still the one request from before the header was set; the refused one stopped at the 307.
    EXPECT_EQ(other.Requests().size(), 1u);

    // A post keeps its body on the way.
    Server.On("/moved", [&](const auto&) { return test::Reply{308, "", {{"Location", Server.Url("/here")}}}; });
    Server.On("/here", 200, "here");
    EXPECT_EQ(Send(WebRequest::Post(Server.Url("/moved"), "body")).Body, "here");
    ASSERT_EQ(Server.Requests("/here").size(), 1u);
    EXPECT_EQ(Server.Requests("/here")[0].Body, "body");
}

TEST_F(WebRequests, AnyFinalStatusBelow400IsASuccess) {
    // 204 is an ordinary success, 300 and 304 are redirect-class statuses with no place to go on
    // to, and 399 is the last value below the limit.
    for (const int status : {204, 300, 304, 399}) {
        Server.On("/", status, "");
        const auto response = Send(WebRequest::Get(Server.Url()));
        EXPECT_TRUE(response.IsSuccess()) << status << response.Error;
        EXPECT_EQ(response.Status, status);
    }
}

TEST_F(WebRequests, ASilentServerTimesOutOnTheEngineClock) {
    Server.Hang("/");
    WaitsForPendingWork = false;
    auto request = WebRequest::Get(Server.Url());
    request.Timeout = 5s;
    EXPECT_EQ(Send(request).Result, Outcome::TimedOut);
    // The limit of five seconds is read off the engine's clock, with 0.1 allowed for the moment at
    // which the timeout is noticed.
    EXPECT_NEAR(Clock::Instance().RealTime().count(), 5, 0.1);
}

TEST_F(WebRequests, AStreamHandsOverItsBodyBeforeItEnds) {
    Server.On("/", 200, "data: 1\n\n");
    std::string received;
    auto request = WebRequest::Get(Server.Url());
    // The chunk is a view, so it is copied into received during the call. How many chunks come is
    // left open; only their sum is compared.
    request.OnData = [&](std::string_view chunk) { received += chunk; };
    const auto stream = SendWebRequest(request);
    SpinUntil([&] { return stream.IsDone(); });
    EXPECT_EQ(received, "data: 1\n\n");
    // With OnData set the bytes go to the callback and are not gathered in Body as well.
    EXPECT_EQ(stream.Result().Body, "");
}

} // namespace
} // namespace tavrin
