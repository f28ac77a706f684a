#include "game/features/account_deletion/privacy_account_delete_confirmation_view_controller.h"

#include "game/features/account_deletion/deletion_signals.h"
#include "game/features/account_deletion/result_of.h"
#include "platform/privacy/privacy_manager.h"
#include "platform/signal_bus/signal_bus.h"

namespace tavrin::cindra {

PrivacyAccountDeleteConfirmationViewController::PrivacyAccountDeleteConfirmationViewController(
    PopupWithMessage& scheduled, pelk::PrivacyManager& privacyManager, pelk::SignalBus& signalBus)
    : DeletionRequestPopup("Cindra.AccountDeletion/DeleteConfirmation", privacyManager, signalBus),
      m_Scheduled(scheduled) {
    // "No" lies where the screen before had its delete button, so that a double tap deletes nothing.
    AddFirstButtonClickHandler([this] { HandleNoButtonClick(); });
    AddSecondButtonClickHandler([this] { HandleYesButtonClick(); });
    SetDismissHandler([this] { HandleNoButtonClick(); });
}

Task<> PrivacyAccountDeleteConfirmationViewController::HandleYesButtonClick() {
    SetInteractable(false);
    const auto result = co_await ResultOf(m_PrivacyManager.ScheduleAppleAccountDeletionAsync());
    m_SignalBus.Fire<SuccessfulScheduleAppleAccountDeletionSignal>();
    SetInteractable(true);

    const bool isScheduled =
        result.IsSuccess() && result.Data().error() != proto::auth::SCHEDULE_APPLE_ACCOUNT_DELETION_ERROR_COOLDOWN &&
        m_PrivacyManager.GetAppleAccountDeletionStatus() == proto::auth::APPLE_DELETE_ACCOUNT_STATUS_PENDING;
    if (isScheduled) {
        m_NotificationBox.Hide();
        m_Scheduled.Show();
        // Its cancel button comes where "Yes" was: a quick second tap must not undo what the first asked for.
        m_Scheduled.Settle();
        Hide();
    } else {
        m_NotificationBox.Show(tr("Something went wrong. Please try again later."),
                               NotificationBoxViewController::NotificationType::Error);
    }
}

} // namespace tavrin::cindra
