#pragma once

#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// Tells that the account is gone. Its one button quits, and it lies above whatever the game still opens.
class PrivacyAccountDeletedViewController final : public PopupWithMessage {
public:
    PrivacyAccountDeletedViewController();

    /// The notice stays for as long as `owner` lives, whatever scene is loaded. Raises when its template is missing.
    static PrivacyAccountDeletedViewController& ShowPopup(QObject& owner);
};

} // namespace tavrin::cindra
