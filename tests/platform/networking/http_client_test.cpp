#include "engine/preferences.h"
#include "platform/networking/server_time.h"
#include "platform/networking/support/networking_test.h"

#include <profile.pb.h>

namespace tavrin::pelk {
namespace {

using namespace testing;
using proto::game::ProfileResponse;

class HttpClientTest : public NetworkingTest {
protected:
    RequestBuilder<ProfileResponse> Profile() {
        return Client->BuildRequest("/game/profile").WithResponseType<ProfileResponse>();
    }
};

TEST_F(HttpClientTest, FirstRequestIdentifiesAndLaterOnesCarryTheToken) {
    const auto profile = proto::ParseJson<ProfileResponse>(R"({"name":"Ann"})");
    const auto request = Profile().WithRequestData(profile).Build();
    const auto sending = request.SendAsync();

    Call identify = Server.Take("/base/tessary/v1/identify");
    EXPECT_EQ(identify.Method, "POST");
    EXPECT_EQ(identify.Headers["X-Sequence-Number"], "1");
    EXPECT_FALSE(identify.Headers.contains("X-Authorization"));
    EXPECT_EQ(proto::ParseFrom<proto::auth::Identity>(identify.Body).install().client_install_key(), "install-key");
    identify.Reply(AccountReply(TokenFor("ann")));

    Call call = Server.Take("profile");
    EXPECT_EQ(call.Path, "/game/profile");
    EXPECT_EQ(call.Headers["X-Authorization"], TokenFor("ann"));
    EXPECT_EQ(call.Headers["X-Sequence-Number"], "2");
    EXPECT_THAT(call.Headers["X-Correlation-Id"],
                AllOf(MatchesRegex("[-0-9a-f]{36}"), Ne(identify.Headers["X-Correlation-Id"])));
    EXPECT_EQ(call.Body, proto::ToByteArray(profile));
    EXPECT_EQ(request.Status(), HttpRequestStatus::Processing);
    call.Reply(profile);

    const auto response = Outcome(sending);
    ASSERT_TRUE(response.IsSuccess);
    EXPECT_EQ(response.Data->name(), "Ann");
    EXPECT_EQ(response.ResponseCode, 200);
    EXPECT_EQ(request.Status(), HttpRequestStatus::Succeed);
    EXPECT_TRUE(request.IsDone());
    EXPECT_THAT(Log.Messages(LogLevel::Information),
                Contains(AllOf(StartsWith("Received response"),
                               HasSubstr("Tavrin.Cindra.Protocol.Game.Profile.ProfileResponse"), HasSubstr("Ann"))));
    EXPECT_THAT(Log.Messages(LogLevel::Information),
                Each(Not(AnyOf(HasSubstr(TokenFor("ann")), HasSubstr("push-token")))));

    Restart();
    Profile().Build().SendAsync();
    call = Server.Take("");
    EXPECT_EQ(call.Path, "/game/profile") << "a restart needs no new identification";
    EXPECT_EQ(call.Headers["X-Sequence-Number"], "3");
    EXPECT_EQ(call.Body, "");
}

TEST_F(HttpClientTest, EachRetryIsANewAttemptAndTheLastErrorIsReported) {
    LogIn();
    const auto request = Profile().WithRetries(2).WithTimeout(3).Build();
    const auto sending = request.SendAsync();
    std::set<std::string> correlationIds;
    for (const int status : {503, 404, 0}) {
        Call call = Server.Take("profile");
        correlationIds.insert(call.Headers["X-Correlation-Id"]);
        if (status != 0)
            call.Reply(status);
    }
    Pass(2.9s);
    EXPECT_TRUE(sending.IsRunning());
    Pass(0.2s);

    EXPECT_THAT(Outcome(sending), FieldsAre(false, "Request timeout", IsNull(), 0));
    EXPECT_EQ(correlationIds.size(), 3);
    EXPECT_EQ(request.Status(), HttpRequestStatus::Failed);
    EXPECT_TRUE(Authorization->IsIdentified());
    EXPECT_THAT(Log.Messages(LogLevel::Warning), ElementsAre(HasSubstr("503"), HasSubstr("404")));
    EXPECT_THAT(Log.Messages(LogLevel::Information), Contains("Request '/game/profile' failed with '2' reties"));

    EXPECT_THAT(Outcome(Profile().WithRetries(-1).Build().SendAsync()), FieldsAre(false, "", IsNull(), 0));
    EXPECT_TRUE(Server.IsQuiet());
}

TEST_F(HttpClientTest, GarbageFailsWithoutARetryAndAnEmptyBodyBelow400IsTheDefaultReply) {
    LogIn();
    const auto garbled = Profile().WithRetries(3).Build().SendAsync();
    Server.Take("profile").Reply(200, "\x0A\x7F");
    EXPECT_THAT(Outcome(garbled), FieldsAre(false, HasSubstr("ProfileResponse"), IsNull(), 200));
    EXPECT_THAT(Log.Messages(LogLevel::Error), ElementsAre(StartsWith("Failed to parse '/game/profile'")));

    for (const int status : {200, 204, 300, 399}) {
        const auto empty = Profile().Build().SendAsync();
        Server.Take("profile").Reply(status);
        EXPECT_THAT(Outcome(empty), FieldsAre(true, "", NotNull(), status));
    }
    const auto choices = Profile().Build().SendAsync();
    Server.Take("profile").Reply(300, proto::ToByteArray(proto::ParseJson<ProfileResponse>(R"({"name":"Ann"})")));
    const auto chosen = Outcome(choices);
    ASSERT_TRUE(chosen.IsSuccess) << chosen.Error;
    EXPECT_EQ(chosen.Data->name(), "Ann");
}

TEST_F(HttpClientTest, RejectedTokenIsDroppedAndTheRetryIdentifiesAgain) {
    LogIn();
    Profile().WithRetries(1).Build().SendAsync();
    Server.Take("profile").Reply(401);

    const Call identify = Server.Take("identify");
    EXPECT_EQ(Authorization->UserAccount(), nullptr);
    EXPECT_FALSE(Preferences::Instance().HasKey(AuthorizationHandler::UserTokenKey));
    identify.Reply(AccountReply(TokenFor("bob")));
    EXPECT_EQ(Server.Take("profile").Headers["X-Authorization"], TokenFor("bob"));
}

TEST_F(HttpClientTest, RedirectNeverCarriesTheTokenToAnotherServer) {
    LogIn();
    LockstepServer other;
    const auto sending = Profile().Build().SendAsync();
    Server.Take("profile").Reply(307, "", "Location: " + other.Url() + "\r\n");
    EXPECT_FALSE(Outcome(sending).IsSuccess);
    EXPECT_TRUE(other.IsQuiet());
}

TEST_F(HttpClientTest, BuilderStartsAfreshAndMisuseThrows) {
    Client->BuildRequest("abandoned")
        .WithRequestData(ProfileResponse())
        .WithRetries(4)
        .WithTimeout(9)
        .WithoutAuthorization();
    auto& builder = Client->BuildRequest("path");
    EXPECT_THAT(builder.Build().Options(), FieldsAre("path", IsNull(), 0, 5, true));
    EXPECT_THROW(builder.Build(), std::logic_error);
    EXPECT_THROW(HttpClient({"no/host", *Authorization}), std::invalid_argument);
}

TEST_F(HttpClientTest, DeviceClockIsJudgedAgainstTheServersAndTheVerdictCached) {
    ServerTime serverTime(*Client);
    const auto check = [&](std::chrono::milliseconds serverAhead) {
        const auto verdict = serverTime.CheckDeviceTimeIsValidAsync(10s, 0s);
        const proto::TimePoint now(std::chrono::milliseconds(Clock::Instance().UnixMilliseconds()));
        Server.Take("/base/time/api/v1/time/get-current-server-time").Reply(proto::ToTimestamp(now + serverAhead));
        return Outcome(verdict).Data();
    };
    EXPECT_FALSE(check(-10s));
    EXPECT_FALSE(check(10s));
    EXPECT_TRUE(check(-9900ms));

    Pass(2s);
    const auto failed = serverTime.CheckDeviceTimeIsValidAsync(10s, 1s);
    Server.Take("server-time").Reply(500);
    EXPECT_THAT(Outcome(failed).ErrorMessage(), HasSubstr("500"));
    EXPECT_TRUE(serverTime.CheckDeviceTimeIsValidAsync(0s, 3s).Result().Data()) << "the earlier verdict, at once";
}

} // namespace
} // namespace tavrin::pelk
