/*
 * Opens the way to deleting the account, but sends no request itself: the first button shows the
 * confirmation popup and hides this one, while the second button and a dismissal just hide it.
 */
#pragma once

#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// The first step of deleting the account: it says what would be lost.
class PrivacyAccountDeleteInfoViewController final : public PopupWithMessage {
public:
    explicit PrivacyAccountDeleteInfoViewController(PopupWithMessage& confirmation)
        : PopupWithMessage("Cindra.AccountDeletion/DeleteInfo"), m_Confirmation(confirmation) {
        AddFirstButtonClickHandler([this] { HandleDeleteButtonClick(); });
        AddSecondButtonClickHandler([this] { HandleCloseButtonClick(); });
        SetDismissHandler([this] { HandleCloseButtonClick(); });
    }

private:
    void HandleCloseButtonClick() { Hide(); }

    void HandleDeleteButtonClick() {
        m_Confirmation.Show();
        Hide();
    }

    // Held by reference, so the confirmation popup must outlive this one.
    PopupWithMessage& m_Confirmation;
};

} // namespace tavrin::cindra
