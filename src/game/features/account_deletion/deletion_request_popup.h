#pragma once

#include "game/features/widgets/popup_with_message.h"

namespace tavrin::pelk {
class PrivacyManager;
class SignalBus;
} // namespace tavrin::pelk

namespace tavrin::cindra {

/// A popup that sends a request about the account's deletion. Its template is a `RequestPopup`.
class DeletionRequestPopup : public PopupWithMessage {
protected:
    DeletionRequestPopup(std::string viewType, pelk::PrivacyManager& privacyManager, pelk::SignalBus& signalBus)
        : PopupWithMessage(std::move(viewType)), m_PrivacyManager(privacyManager), m_SignalBus(signalBus) {}

    /// While it is not, the popup shows that it waits, and cannot be closed.
    void SetInteractable(bool interactable) {
        FirstButton.SetInteractable(interactable);
        SecondButton.SetInteractable(interactable);
    }

    pelk::PrivacyManager& m_PrivacyManager;
    pelk::SignalBus& m_SignalBus;
};

} // namespace tavrin::cindra
