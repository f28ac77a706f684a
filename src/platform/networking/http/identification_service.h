#pragma once

#include "platform/core/results/result.h"
#include "platform/networking/http/i_http_client.h"
#include "platform/networking/networking_constants.h"

#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

namespace tavrin::pelk {

/// The calls of the server's identification service. Their failures are values.
class IIdentificationService {
public:
    virtual ~IIdentificationService() = default;

    /// A reply without an account succeeds; one whose account cannot be stored fails. It stores nothing: see
    /// `IHttpClient::IdentifyAsync`.
    virtual Task<HttpResponse<proto::auth::AccountResponse>> IdentifyAsync(int retries) = 0;

    /// These apply the reply's account. A refusal due to the cooldown is a successful result that carries the reply.
    virtual Task<Result<proto::auth::ScheduleAppleAccountDeletionResponse>> ScheduleAppleAccountDeletionAsync() = 0;
    virtual Task<Result<>> CancelAppleAccountDeletionAsync() = 0;
};

class IdentificationService final : public QObject, public IIdentificationService {
public:
    static constexpr const char* IdentifyActionName = "tessary/v1/identify";
    static constexpr const char* ScheduleAppleAccountDeleteionActionName =
        "auth/api/v1/identification/schedule-apple-account-deletion";
    static constexpr const char* CancelAppleAccountDeletetionActionName =
        "auth/api/v1/identification/cancel-apple-account-deletion";

    explicit IdentificationService(IHttpClient& httpClient) : m_HttpClient(httpClient), m_RequestBuilder(httpClient) {}

    Task<HttpResponse<proto::auth::AccountResponse>> IdentifyAsync(int retries) override;
    Task<Result<proto::auth::ScheduleAppleAccountDeletionResponse>> ScheduleAppleAccountDeletionAsync() override;
    Task<Result<>> CancelAppleAccountDeletionAsync() override;

private:
    Task<HttpResponse<proto::auth::AccountResponse>> PostIdentity(int retries);

    IHttpClient& m_HttpClient;
    RequestBuilder<> m_RequestBuilder;
    Logger m_Logger = NetworkingConstants::Logger().ForContext(typeid(IdentificationService));
};

} // namespace tavrin::pelk
