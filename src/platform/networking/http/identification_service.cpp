/*
 * Posts the login identity and the requests that schedule or cancel an account deletion. Each
 * reply's account is checked before anyone applies it, so an unreadable one becomes a failed value
 * instead of an exception. Identification leaves storing the account to the client that called it,
 * while the deletion calls hand theirs to the client themselves.
 */
#include "platform/networking/http/identification_service.h"

#include "platform/networking/authorization/authorization_handler.h"

namespace tavrin::pelk {
namespace {

using namespace proto::auth;

/// Turns a success into a failure when the reply's account could not be stored.
template <typename Reply>
HttpResponse<Reply> RejectUnreadableAccount(HttpResponse<Reply> response) {
    // Data is read only on success, as it is null otherwise. A reply with status 200 and an
    // unreadable account becomes a failure that still carries 200, which tells it apart from a
    // request that got no answer and carries 0.
    try {
        if (response.IsSuccess)
            CheckAccountIsReadable(response.Data->account());
        return response;
    } catch (const std::invalid_argument& error) {
        return HttpResponse<Reply>::Failure(error.what(), response.ResponseCode);
    }
}

} // namespace

Task<HttpResponse<AccountResponse>> IdentificationService::IdentifyAsync(int retries) {
    const auto response = RejectUnreadableAccount(co_await PostIdentity(retries));
    if (!response.IsSuccess)
        m_Logger.Warning("Identification failed with {0} retries", retries);
    co_return response;
}

Task<HttpResponse<AccountResponse>> IdentificationService::PostIdentity(int retries) {
    Identity identity;
    try {
        // The identity is awaited before the build starts, because the builder is shared and
        // another call could restart it during a wait.
        identity = co_await m_HttpClient.AuthorizationHandler().GetIdentityAsync();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Failed to build the login identity");
        co_return HttpResponse<AccountResponse>::Failure(error.what());
    }
    // Authorization must be off: an authorized request without a valid token first waits for an
    // identification, which here would be the very one that is sending this request.
    const auto request = m_RequestBuilder.StartBuild(IdentifyActionName)
                             .WithRequestData(identity)
                             .WithRetries(retries)
                             .WithResponseType<AccountResponse>()
                             .WithoutAuthorization()
                             .Build();
    co_return co_await request.SendAsync();
}

Task<Result<ScheduleAppleAccountDeletionResponse>> IdentificationService::ScheduleAppleAccountDeletionAsync() {
    using Reply = ScheduleAppleAccountDeletionResponse;
    const auto request =
        m_RequestBuilder.StartBuild(ScheduleAppleAccountDeleteionActionName).WithResponseType<Reply>().Build();
    const auto answer = co_await request.SendAsync();
    // A refusal leaves the account alone, so whatever it carries cannot fail it.
    if (answer.IsSuccess && answer.Data->error() == SCHEDULE_APPLE_ACCOUNT_DELETION_ERROR_COOLDOWN) {
        m_Logger.Information("Failed to schedule apple account deletion due to cooldown");
        co_return Result<Reply>::FromSuccess(*answer.Data);
    }
    const auto response = RejectUnreadableAccount(answer);
    if (!response.IsSuccess) {
        m_Logger.Warning("Failed to schedule apple account deletion");
        co_return Result<Reply>::FromError(response.Error);
    }
    // A reply may succeed without an account; the stored one then stays as it is.
    if (response.Data->has_account())
        m_HttpClient.IdentifyUserWithAccount(response.Data->account());
    co_return Result<Reply>::FromSuccess(*response.Data);
}

Task<Result<>> IdentificationService::CancelAppleAccountDeletionAsync() {
    using Reply = CancelAppleAccountDeletionResponse;
    const auto request =
        m_RequestBuilder.StartBuild(CancelAppleAccountDeletetionActionName).WithResponseType<Reply>().Build();
    // The account is checked first because applying an unreadable one would throw out of this
    // call.
    const auto response = RejectUnreadableAccount(co_await request.SendAsync());
    if (!response.IsSuccess) {
        m_Logger.Warning("Failed to cancel apple account deletion");
        co_return Result<>::FromError(response.Error);
    }
    if (response.Data->has_account())
        m_HttpClient.IdentifyUserWithAccount(response.Data->account());
    co_return Result<>::FromSuccess();
}

} // namespace tavrin::pelk
