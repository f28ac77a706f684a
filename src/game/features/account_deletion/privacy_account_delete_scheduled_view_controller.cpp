/*
 * Handles the answer to a scheduled deletion: the first button and a dismissal leave it in place,
 * and the second asks for it to be cancelled.
 */
#include "game/features/account_deletion/privacy_account_delete_scheduled_view_controller.h"

#include "game/features/account_deletion/deletion_signals.h"
#include "game/features/account_deletion/result_of.h"
#include "platform/privacy/privacy_manager.h"
#include "platform/signal_bus/signal_bus.h"

namespace tavrin::cindra {

PrivacyAccountDeleteScheduledViewController::PrivacyAccountDeleteScheduledViewController(
    pelk::PrivacyManager& privacyManager, pelk::SignalBus& signalBus)
    : DeletionRequestPopup("Cindra.AccountDeletion/DeleteScheduled", privacyManager, signalBus) {
    AddFirstButtonClickHandler([this] { HandleOkButtonClick(); });
    AddSecondButtonClickHandler([this] { HandleCancelAccountDelete(); });
    SetDismissHandler([this] { HandleOkButtonClick(); });
}

Task<> PrivacyAccountDeleteScheduledViewController::HandleCancelAccountDelete() {
    SetInteractable(false);
    const auto result = co_await ResultOf(m_PrivacyManager.CancelAppleAccountDeletionAsync());
    // ResultOf turns a thrown standard exception into a failed result, so this line is still
    // reached and the buttons work again after a failure.
    SetInteractable(true);

    // A successful request is not enough: if the stored status is REMOVED, no signal is fired and
    // the popup stays open.
    if (result.IsSuccess() &&
        m_PrivacyManager.GetAppleAccountDeletionStatus() != proto::auth::APPLE_DELETE_ACCOUNT_STATUS_REMOVED) {
        m_SignalBus.Fire<SuccessfulCancelAppleAccountDeletionSignal>();
        Hide();
    }
}

} // namespace tavrin::cindra
