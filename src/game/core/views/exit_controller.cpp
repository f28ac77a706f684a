/*
 * Shows or hides the exit question, whose popup is built at the first toggle and reused by later
 * ones.
 */
#include "game/core/views/exit_controller.h"

#include "engine/lifecycle.h"

namespace tavrin::cindra {

void ExitController::Toggle() {
    if (!m_ExitPopup)
        m_ExitPopup = View(Layer::Popups, "Cindra.Views/ExitPopup", this);
    m_ExitPopup.Raise();
    m_IsShown = !m_IsShown;
    emit changed();
}

void ExitController::Exit() {
    Lifecycle::Instance().Quit();
}

} // namespace tavrin::cindra
