#include "platform/privacy/privacy_manager.h"

#include "platform/networking/authorization/authorization_handler.h"

namespace tavrin::pelk {

bool PrivacyManager::IsAccountRemoved() const {
    return GetGdprStatus() == proto::auth::GDPR_STATUS_REMOVED || GetCcpaStatus() == proto::auth::CCPA_STATUS_REMOVED ||
           GetAppleAccountDeletionStatus() == proto::auth::APPLE_DELETE_ACCOUNT_STATUS_REMOVED;
}

Task<Result<proto::auth::ScheduleAppleAccountDeletionResponse>> PrivacyManager::ScheduleAppleAccountDeletionAsync() {
    return m_IdentificationService.ScheduleAppleAccountDeletionAsync();
}

Task<Result<>> PrivacyManager::CancelAppleAccountDeletionAsync() {
    return m_IdentificationService.CancelAppleAccountDeletionAsync();
}

const proto::auth::Account& PrivacyManager::UserAccount() const {
    const auto* account = m_HttpClient.AuthorizationHandler().UserAccount();
    return account ? *account : proto::auth::Account::default_instance();
}

} // namespace tavrin::pelk
