/*
 * Wires the question's two buttons, so that the first goes on to the platform's dialog and the
 * second leaves, as does dismissing the window.
 */
#include "game/features/rate_us/rate_us_window.h"

namespace tavrin::cindra {

RateUsWindow::RateUsWindow(pelk::RateUsManager& manager)
    : PopupWithMessage("Cindra.RatePrompt/RateUsPopup"), m_Manager(manager) {
    // The empty action gives the second button its Hide even when no caller has set one.
    AddActionOnClose({});
    SetDismissHandler([this] { SecondButton.Click(); });
}

void RateUsWindow::Show(pelk::rateus::PopupCallback onAnswer) {
    AddFirstButtonClickHandler([this, onAnswer = std::move(onAnswer)] {
        m_Manager.ShowRatePopup(onAnswer);
        Hide();
    });
    PopupWithMessage::Show();
}

void RateUsWindow::AddActionOnClose(Action action) {
    AddSecondButtonClickHandler([this, action = std::move(action)] {
        if (action)
            action();
        Hide();
    });
}

} // namespace tavrin::cindra
