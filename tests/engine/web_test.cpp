#include "engine/web.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>

#include <atomic>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tavrin {
namespace {

using Outcome = WebResponse::Outcome;
using testing::HasSubstr;

const std::string Ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
const std::string Refused = "Connection failed: it closed before an answer, and the post is not sent again";

struct Arrival {
    std::string Path;
    std::string Body;
    bool operator==(const Arrival&) const = default;
};

/// A server that answers only the first `Answered` requests on each connection and then hangs up on the next one
/// unanswered, as a server does when it closes an idle connection. It keeps every request that arrived.
class HangingUpServer {
public:
    /// The answer to the request with this number, counted from 0, or none to hang up on it unanswered.
    using Answer = std::function<std::optional<std::string>(const Arrival&, std::size_t)>;

    explicit HangingUpServer(
        int answered, Answer answer = [](const Arrival&, std::size_t) { return Ok; })
        : m_Answered(answered), m_Answer(std::move(answer)) {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(m_Socket, 16), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_Port = ntohs(address.sin_port);
        m_Acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }

    ~HangingUpServer() {
        m_Acceptor.request_stop();
        m_Acceptor.join();
        for (auto& connection : m_Connections)
            connection.request_stop();
        m_Connections.clear();
        close(m_Socket);
    }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

    std::vector<Arrival> Arrivals() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Arrivals;
    }

    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const auto& arrival : Arrivals())
            bodies.push_back(arrival.Body);
        return bodies;
    }

private:
    static bool Readable(int socket, const std::stop_token& stop) {
        pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
        while (!stop.stop_requested())
            if (poll(&waiting, 1, 20) > 0)
                return true;
        return false;
    }

    void Accept(const std::stop_token& stop) {
        while (Readable(m_Socket, stop)) {
            const int connection = accept(m_Socket, nullptr, nullptr);
            m_Connections.emplace_back([this, connection](const std::stop_token& ended) { Serve(connection, ended); });
        }
    }

    void Serve(int connection, const std::stop_token& stop) {
        std::string received;
        for (int requests = 0; Readable(connection, stop);) {
            char chunk[4096];
            const auto size = read(connection, chunk, sizeof chunk);
            if (size <= 0)
                break;
            received.append(chunk, static_cast<std::size_t>(size));
            const auto headersEnd = received.find("\r\n\r\n");
            if (headersEnd == std::string::npos)
                continue;
            const auto lengthAt = received.find("Content-Length: ");
            const std::size_t length = lengthAt < headersEnd ? std::stoul(received.substr(lengthAt + 16)) : 0;
            if (received.size() < headersEnd + 4 + length)
                continue;
            const auto pathAt = received.find(' ') + 1;
            const Arrival arrival{received.substr(pathAt, received.find(' ', pathAt) - pathAt),
                                  received.substr(headersEnd + 4, length)};
            std::size_t index = 0;
            {
                const std::scoped_lock lock(m_Mutex);
                index = m_Arrivals.size();
                m_Arrivals.push_back(arrival);
            }
            received.erase(0, headersEnd + 4 + length);
            const auto answer = m_Answer(arrival, index);
            if (++requests > m_Answered || !answer)
                break;
            EXPECT_EQ(write(connection, answer->data(), answer->size()), static_cast<ssize_t>(answer->size()));
        }
        close(connection);
    }

    int m_Answered;
    Answer m_Answer;
    int m_Socket = -1;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::vector<Arrival> m_Arrivals;
    std::vector<std::jthread> m_Connections; // Touched by the acceptor alone until it has ended.
    std::jthread m_Acceptor;
};

std::string Redirect(int status, const std::string& to) {
    return fmt::format("HTTP/1.1 {} Moved\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", status, to);
}

struct WebRequests : test::EngineTest {
    WebResponse Send(WebRequest request) { return Await(SendWebRequest(std::move(request))); }

    test::LoopbackServer Server;
};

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
    EXPECT_EQ(Send(WebRequest::Post(Server.Url(), std::string("a\0b", 3))).Body, "ok");
    Send(WebRequest::PostForm(Server.Url(), {{"sum", "1+1 &"}, {"b", ""}}));
    Send(WebRequest::PostMultipart(Server.Url(), {{"shot", "PNG", "a.png", "image/png"}}));

    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Body, std::string("a\0b", 3));
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(requests[1].Body, "sum=1%2B1%20%26&b=");
    EXPECT_THAT(requests[2].Body,
                HasSubstr("name=\"shot\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n--"));
}

TEST_F(WebRequests, APostIsSentOnceEvenWhenTheServerHangsUpUnanswered) {
    // Answering one request a connection, the server has closed the connection that a second post reuses; answering
    // none, it hangs up on a fresh one. A post without a body is a post too.
    const std::vector<std::string> sent{"first", "", "third", "fourth", ""};
    for (const int answered : {1, 0}) {
        HangingUpServer server(answered);
        for (const auto& body : sent) {
            const auto response = Send(WebRequest::Post(server.Url(), body));
            EXPECT_THAT(response.Error, testing::AnyOf("", Refused, "Connection failed: RemoteHostClosedError"));
        }
        EXPECT_EQ(server.Bodies(), sent) << answered;
    }

    // Sent on to another place, which hangs up unanswered, the post is not sent there again.
    HangingUpServer server(1, [](const Arrival& arrival, std::size_t) {
        return arrival.Path == "/" ? std::optional(Redirect(308, "/here")) : std::nullopt;
    });
    EXPECT_EQ(Send(WebRequest::Post(server.Url(), "moved")).Error, Refused);
    EXPECT_EQ(server.Arrivals(), (std::vector<Arrival>{{"/", "moved"}, {"/here", "moved"}}));
}

TEST_F(WebRequests, TwoPostsRedirectedInFlightReachEachPlaceOnce) {
    // The server sends every post on within its origin, and hangs up after each answer, so that a connection that
    // Qt keeps for the next request may be closed under it.
    for (const int status : {307, 308}) {
        HangingUpServer server(1, [status](const Arrival& arrival, std::size_t) {
            return arrival.Path.starts_with("/r") ? Ok : Redirect(status, "/r" + arrival.Path);
        });
        std::vector<WebResponse> responses;
        for (int round = 0; round < 20; ++round) {
            auto first = SendWebRequest(WebRequest::Post(server.Url(fmt::format("/a{}", round)), "a"));
            auto second = SendWebRequest(WebRequest::Post(server.Url(fmt::format("/b{}", round)), "b"));
            SpinUntil([&] { return first.IsDone() && second.IsDone(); });
            responses.insert(responses.end(), {first.Result(), second.Result()});
        }

        std::map<std::string, int> arrivals;
        for (const auto& arrival : server.Arrivals())
            ++arrivals[arrival.Path];
        for (int round = 0; round < 20; ++round)
            for (const char* post : {"a", "b"}) {
                EXPECT_EQ(arrivals[fmt::format("/{}{}", post, round)], 1) << status << post << round;
                EXPECT_LE(arrivals[fmt::format("/r/{}{}", post, round)], 1) << status << post << round;
            }
        // A post that the server moved and then hung up on failed on its connection, not at the redirect.
        for (const auto& response : responses)
            EXPECT_THAT(response.Error, testing::AnyOf("", Refused)) << status;
    }
}

TEST_F(WebRequests, APostFollowsAShortChainOfRedirectsWithinItsOrigin) {
    // "/n3" is sent on to "/n2", and so on to "/n0", which answers.
    Server.On("*", [&](const test::ReceivedRequest& request) {
        const int left = request.Path.starts_with("/n") ? std::stoi(request.Path.substr(2)) : 0;
        if (request.Path == "/loop")
            return test::Reply{307, "", {{"Location", "/loop"}}};
        if (request.Path == "/see")
            return test::Reply{303, "", {{"Location", "/n0"}}};
        if (left > 0)
            return test::Reply{left % 2 ? 307 : 308, "", {{"Location", fmt::format("/n{}", left - 1)}}};
        return test::Reply{200, request.Method + " " + request.Body};
    });
    const std::tuple<std::string, std::string, std::size_t> cases[] = {
        {"/n2", "POST body", 3}, {"/n5", "POST body", 6},
        {"/n6", "", 6},   // One more is too long a chain: each place had it once.
        {"/loop", "", 1}, // It is not sent to a place twice.
        {"/see", "GET ", 2},
    };
    for (const auto& [path, answer, places] : cases) {
        const auto before = Server.Requests().size();
        const auto response = Send(WebRequest::Post(Server.Url(path), "body"));
        EXPECT_EQ(response.Body, answer) << path;
        EXPECT_EQ(response.IsSuccess(), !answer.empty()) << path << response.Error;
        const auto requests = Server.Requests();
        std::set<std::string> visited;
        for (auto request = requests.begin() + static_cast<std::ptrdiff_t>(before); request != requests.end();
             ++request)
            visited.insert(request->Path);
        EXPECT_EQ(requests.size() - before, places) << path;
        EXPECT_EQ(visited.size(), places) << path;
    }
}

TEST_F(WebRequests, AMethodOtherThanGetOrPostIsRefused) {
    Server.On("*", 200, "ok");
    for (const std::string method : {"PUT", "DELETE", "HEAD", "get", ""}) {
        auto request = WebRequest::Post(Server.Url(), "body");
        request.Method = method;
        const auto response = Send(request);
        EXPECT_EQ(response.Result, Outcome::ConnectionError) << method;
        EXPECT_EQ(response.Error, "Only GET and POST are sent, not \"" + method + '"');
    }
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(WebRequests, ATokenNeverFollowsARedirectToAnotherOrigin) {
    test::LoopbackServer other;
    other.On("/", 200, "there");
    Server.On("/", [&](const auto&) { return test::Reply{307, "", {{"Location", other.Url()}}}; });

    auto request = WebRequest::Get(Server.Url());
    EXPECT_EQ(Send(request).Body, "there");
    request.Headers = {{"X-Authorization", "token"}};
    const auto refused = Send(request);
    EXPECT_EQ(refused.Result, Outcome::HttpError);
    EXPECT_EQ(refused.Status, 307);
    EXPECT_EQ(other.Requests().size(), 1u);

    // A post keeps its body on the way.
    Server.On("/moved", [&](const auto&) { return test::Reply{308, "", {{"Location", Server.Url("/here")}}}; });
    Server.On("/here", 200, "here");
    EXPECT_EQ(Send(WebRequest::Post(Server.Url("/moved"), "body")).Body, "here");
    ASSERT_EQ(Server.Requests("/here").size(), 1u);
    EXPECT_EQ(Server.Requests("/here")[0].Body, "body");
}

TEST_F(WebRequests, AnyFinalStatusBelow400IsASuccess) {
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
    EXPECT_NEAR(Clock::Instance().RealTime().count(), 5, 0.1);
}

TEST_F(WebRequests, AStreamHandsOverItsBodyBeforeItEnds) {
    Server.On("/", 200, "data: 1\n\n");
    std::string received;
    auto request = WebRequest::Get(Server.Url());
    request.OnData = [&](std::string_view chunk) { received += chunk; };
    const auto stream = SendWebRequest(request);
    SpinUntil([&] { return stream.IsDone(); });
    EXPECT_EQ(received, "data: 1\n\n");
    EXPECT_EQ(stream.Result().Body, "");
}

} // namespace
} // namespace tavrin
