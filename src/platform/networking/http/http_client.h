/*
 * Declares the client that posts protobuf messages to one server and identifies the user before an
 * authorized request that has no valid token. The client and its identification service refer to
 * each other: the client asks the service for an account, and the service sends its own requests
 * back through the client. One stored task lets simultaneous callers share a single
 * identification.
 */
#pragma once

#include "platform/networking/codec/metadata_creator.h"
#include "platform/networking/codec/serializer.h"
#include "platform/networking/http/identification_service.h"

#include <QUrl>

namespace tavrin {
struct WebRequest;
struct WebResponse;
} // namespace tavrin

namespace tavrin::pelk {

struct HttpClientConfiguration {
    /// Ends in "/", or relative paths replace its last segment.
    std::string ServerUrl;
    // Held by reference, so the handler must outlive every client made from this configuration.
    IAuthorizationHandler& AuthorizationHandler;
};

struct HttpClientConstants {
    static constexpr const char* AuthenticateUrl = "auth/api/v1/authentication/authenticate";
};

class HttpClient final : public IHttpClient {
public:
    /// Throws std::invalid_argument unless the server's address is absolute.
    explicit HttpClient(const HttpClientConfiguration& configuration);

    IAuthorizationHandler& AuthorizationHandler() override { return m_AuthorizationHandler; }
    Task<HttpResponse<proto::auth::AccountResponse>> IdentifyAsync(int retries) override;
    Task<> SendRequestAsync(std::shared_ptr<HttpExchange> request) override;
    void IdentifyUserWithAccount(const proto::auth::Account& account) override;

private:
    using Response = HttpResponse<proto::Message>;

    /// One try at a request, and what its log lines carry.
    struct Attempt {
        // Shared ownership keeps the exchange alive during the attempt, even when the caller has
        // dropped its request.
        std::shared_ptr<HttpExchange> Request;
        RequestMetadata Metadata;
        Logger Log;
    };

    Task<HttpResponse<proto::auth::AccountResponse>> IdentifyAndApply(int retries);
    Task<std::optional<Response>> FindObstacle(bool withAuthorization);
    Attempt BeginAttempt(const std::shared_ptr<HttpExchange>& request);
    std::string CreateActionUri(const std::string& url) const;
    WebRequest PrepareHttpRequest(const Attempt& attempt, const std::string& body) const;
    Task<Response> AcceptAnswer(Attempt attempt, WebResponse answer);
    void HandleFailedAttempt(const Attempt& attempt, const WebResponse& answer);
    // Takes its own share of the reply, because the reply must stay readable across the wait for a
    // new identification.
    Task<> HandleAuthenticationAsync(std::shared_ptr<const proto::Message> reply);

    ProtobufSerializer m_ProtobufSerializer;
    MetadataCreator m_MetadataCreator;
    IAuthorizationHandler& m_AuthorizationHandler;
    // Receives the client before its construction has ended, which works because the service's
    // constructor only stores the reference.
    IdentificationService m_IdentificationService{*this};
    QUrl m_ServerUri;
    // The latest identification. Callers that arrive while it runs get this same task.
    Task<HttpResponse<proto::auth::AccountResponse>> m_IdentificationTask;
    Logger m_Logger = NetworkingConstants::Logger().ForContext(typeid(HttpClient));
};

} // namespace tavrin::pelk
