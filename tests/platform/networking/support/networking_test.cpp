/*
 * The fixture joins a real client and its authorization handler to the lockstep server, and makes
 * tokens and replies for them. Since nothing is answered by itself, a test starts a request, takes
 * it from the server, replies, and only then waits for the outcome, as LogIn does. Time moves
 * separately, through Pass.
 */
#include "platform/networking/support/networking_test.h"

namespace tavrin::pelk {

std::string JwtOf(const std::string& claims) {
    const auto encoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
    // The claims are the middle of the three parts, in the URL-safe alphabet and without padding,
    // as a JWT requires.
    return "e30." + QByteArray::fromStdString(claims).toBase64(encoding).toStdString() + ".c2ln";
}

std::string TokenFor(const std::string& userId, std::chrono::seconds lifetime) {
    return JwtOf(
        fmt::format(R"({{"user_id":"{}","exp":{}}})", userId, Clock::Instance().UnixSeconds() + lifetime.count()));
}

proto::auth::AccountResponse AccountReply(const std::string& token) {
    proto::auth::AccountResponse reply;
    reply.mutable_account()->set_access_token(token);
    reply.mutable_account()->set_rnd(42);
    return reply;
}

void NetworkingTest::Restart() {
    // The client was built from the handler, so it goes first, and both go before the engine
    // stops.
    Client.reset();
    Authorization.reset();
    StopEngine();
    StartEngine();
    MakeClient();
}

void NetworkingTest::MakeClient() {
    Authorization.emplace(static_cast<IIdentityBuilder&>(*this));
    Client.emplace(HttpClientConfiguration{Server.Url() + "base/", *Authorization});
}

std::string NetworkingTest::LogIn() {
    std::string token = TokenFor("ann");
    const auto identification = Client->IdentifyAsync(0);
    Server.Take("identify").Reply(AccountReply(token));
    EXPECT_TRUE(Outcome(identification).IsSuccess);
    return token;
}

void NetworkingTest::Pass(Seconds duration) {
    // The last step is cut to what is left: 250 ms passes as 100, 100 and 50.
    for (auto left = round<std::chrono::milliseconds>(duration); left > 0ms; left -= 100ms)
        Clock::Instance().Step(std::min(left, 100ms));
}

Task<proto::auth::Identity> NetworkingTest::Build() {
    if (IdentityFails)
        throw std::runtime_error("No device id");
    proto::auth::Identity identity;
    identity.mutable_install()->set_client_install_key("install-key");
    identity.mutable_device()->mutable_device_android()->set_device_registration_id("push-token");
    co_return identity;
}

} // namespace tavrin::pelk
