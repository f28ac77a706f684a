#pragma once

#include "game/features/account_deletion/deletion_request_popup.h"

namespace tavrin::cindra {

/// Tells that the deletion is scheduled, and offers to cancel it.
class PrivacyAccountDeleteScheduledViewController final : public DeletionRequestPopup {
public:
    PrivacyAccountDeleteScheduledViewController(pelk::PrivacyManager& privacyManager, pelk::SignalBus& signalBus);

private:
    void HandleOkButtonClick() { Hide(); }
    Task<> HandleCancelAccountDelete();
};

} // namespace tavrin::cindra
