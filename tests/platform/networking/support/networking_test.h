#pragma once

#include "platform/core/logging/capture/log_capture.h"
#include "platform/networking/authorization/authorization_handler.h"
#include "platform/networking/http/http_client.h"
#include "platform/networking/support/lockstep_server.h"
#include "support/engine_test.h"

namespace tavrin::pelk {

/// An unsigned token with these claims.
std::string JwtOf(const std::string& claims);

/// A token that expires so long from now.
std::string TokenFor(const std::string& userId, std::chrono::seconds lifetime = 1h);

proto::auth::AccountResponse AccountReply(const std::string& token);

/// A client of a server that answers only when told to.
class NetworkingTest : public test::EngineTest, private IIdentityBuilder {
protected:
    NetworkingTest() { MakeClient(); }

    /// Ends the run and begins the next in the same folders.
    void Restart();

    /// Identifies, and returns the token.
    std::string LogIn();

    /// Lets time pass in frames of a tenth of a second, without waiting for requests to be answered.
    static void Pass(Seconds duration);

    LogCapture Log;
    LockstepServer Server;
    bool IdentityFails = false;
    std::optional<AuthorizationHandler> Authorization;
    std::optional<HttpClient> Client;

private:
    void MakeClient();
    Task<proto::auth::Identity> Build() override;
};

} // namespace tavrin::pelk
