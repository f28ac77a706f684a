#pragma once

#include "game/features/account_deletion/deletion_request_popup.h"
#include "game/features/account_deletion/notification_box_view_controller.h"

namespace tavrin::cindra {

/// Asks once more, then has the server schedule the deletion. After a failure it stays open for another try.
class PrivacyAccountDeleteConfirmationViewController final : public DeletionRequestPopup {
public:
    PrivacyAccountDeleteConfirmationViewController(PopupWithMessage& scheduled, pelk::PrivacyManager& privacyManager,
                                                   pelk::SignalBus& signalBus);

private:
    void HandleNoButtonClick() { Hide(); }
    Task<> HandleYesButtonClick();

    PopupWithMessage& m_Scheduled;
    NotificationBoxViewController m_NotificationBox;
};

} // namespace tavrin::cindra
