#pragma once

#include "platform/networking/http/request_builder.h"

#include <QObject>

namespace tavrin::pelk {

class IAuthorizationHandler;
struct IdentificationData;

/// The road to the game server: one posted message, one reply.
///
///     const auto response = co_await client.BuildRequest("/game/api/v1/profile/save-profile")
///         .WithRequestData(profile).WithResponseType<ProfileResponse>().Build().SendAsync();
class IHttpClient : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("platform/networking/authorization/identification_data.h")

public:
    virtual IAuthorizationHandler& AuthorizationHandler() = 0;

    /// Restarts the client's one builder.
    RequestBuilder<>& BuildRequest(std::string url) { return m_RequestBuilder.StartBuild(std::move(url)); }

    /// Starts an identification or joins the running one, whose retry count then holds. The account of a success is
    /// stored, and `OnIdentified` raised, once for all who wait; a reply without an account stores nothing.
    virtual Task<HttpResponse<proto::auth::AccountResponse>> IdentifyAsync(int retries) = 0;

    /// Leaves the outcome in the exchange. An authorized request identifies first when no valid token is held.
    virtual Task<> SendRequestAsync(std::shared_ptr<HttpExchange> request) = 0;

    /// Stores the account and raises `OnIdentified`. Throws std::invalid_argument for an unreadable account.
    virtual void IdentifyUserWithAccount(const proto::auth::Account& account) = 0;

signals:
    void OnIdentified(const tavrin::pelk::IdentificationData& data);

private:
    RequestBuilder<> m_RequestBuilder{*this};
};

} // namespace tavrin::pelk
