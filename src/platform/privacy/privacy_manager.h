#pragma once

#include "platform/networking/http/identification_service.h"

namespace tavrin::pelk {

class IAccountDeleteHandler;

/// The privacy statuses of the stored account, all "none" while there is no account, and the requests to delete it.
class PrivacyManager {
public:
    explicit PrivacyManager(IHttpClient& httpClient) : m_HttpClient(httpClient), m_IdentificationService(httpClient) {}

    proto::auth::GdprStatus GetGdprStatus() const { return UserAccount().gdpr_status(); }
    proto::auth::CcpaStatus GetCcpaStatus() const { return UserAccount().ccpa_status(); }
    proto::auth::AppleDeleteAccountStatus GetAppleAccountDeletionStatus() const {
        return UserAccount().apple_delete_account_status();
    }

    /// An account whose deletion is only pending is not removed.
    bool IsAccountRemoved() const;

    /// Once these have succeeded, the statuses are the server's new ones.
    Task<Result<proto::auth::ScheduleAppleAccountDeletionResponse>> ScheduleAppleAccountDeletionAsync();
    Task<Result<>> CancelAppleAccountDeletionAsync();

    IAccountDeleteHandler* AccountDeleteHandler = nullptr;

private:
    const proto::auth::Account& UserAccount() const;

    IHttpClient& m_HttpClient;
    IdentificationService m_IdentificationService;
};

} // namespace tavrin::pelk
