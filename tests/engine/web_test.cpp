#include "engine/web.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tavrin {
namespace {

using Outcome = WebResponse::Outcome;
using testing::HasSubstr;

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
