/*
 * Runs identification for the whole client and applies what comes back. Callers share one task,
 * whose success stores the account and then raises the signal. A reply that changes the
 * authentication either updates the stored bindings or invalidates the user and goes through the
 * same shared identification again.
 */
#include "platform/networking/authorization/authorization_handler.h"
#include "platform/networking/authorization/user_account_extensions.h"
#include "platform/networking/http/http_client.h"

namespace tavrin::pelk {

Task<HttpResponse<proto::auth::AccountResponse>> HttpClient::IdentifyAsync(int retries) {
    // Only a finished identification is replaced, so two calls in a row post one identity, not
    // two.
    if (!m_IdentificationTask.IsRunning())
        m_IdentificationTask = IdentifyAndApply(retries);
    return m_IdentificationTask;
}

// Shared by every caller that waits, so that one identification is stored and announced once.
Task<HttpResponse<proto::auth::AccountResponse>> HttpClient::IdentifyAndApply(int retries) {
    auto response = co_await m_IdentificationService.IdentifyAsync(retries);
    // Success is tested first, since a failed response has null data.
    if (response.IsSuccess && response.Data->has_account())
        IdentifyUserWithAccount(response.Data->account());
    co_return response;
}

void HttpClient::IdentifyUserWithAccount(const proto::auth::Account& account) {
    // A removed user gets neither a stored account nor a signal.
    if (m_AuthorizationHandler.IsUserRemoved())
        return;
    // Storing comes before the signal, so if the handler throws, nobody is told of an
    // identification that did not happen.
    const IdentificationData data = m_AuthorizationHandler.IdentifyUserWithAccount(account);
    m_Logger.Information("Identification succeed");
    emit OnIdentified(data);
}

Task<> HttpClient::HandleAuthenticationAsync(std::shared_ptr<const proto::Message> reply) {
    // A null reply or one of another type gives null here and needs no handling.
    const auto* authentication = dynamic_cast<const proto::auth::AuthenticationResponse*>(reply.get());
    if (!authentication)
        co_return;

    if (authentication->has_bindings()) {
        m_Logger.Information("Auth binging were changed: '{0}'", proto::ToLogString(authentication->bindings()));
        UserAccountExtensions::UpdateAccountBindings(m_AuthorizationHandler.UserAccount(), authentication->bindings());
        m_AuthorizationHandler.SaveUserAccount();
    } else if (authentication->has_invalidate_authority()) {
        m_Logger.Information("Auth user was changed, invalidate current user and trying to identify again");
        m_AuthorizationHandler.InvalidateUser();
        // The outcome is not examined here; the service logs a failure, and a success is applied
        // inside the shared task.
        co_await IdentifyAsync(0);
    }
}

} // namespace tavrin::pelk
