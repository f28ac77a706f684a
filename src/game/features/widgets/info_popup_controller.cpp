/*
 * Drives the popup with two flags: `m_IsOpen` is what QML sees, while `m_IsPopupShown` makes
 * repeated `Show` calls do nothing until `Close`, `Activate` or `OnClick` clears it.
 */
#include "game/features/widgets/info_popup_controller.h"

#include <utility>

namespace tavrin::cindra {

void InfoPopupController::Show() {
    if (std::exchange(m_IsPopupShown, true))
        return;
    SetOpen(true);
    emit OnTutorialOpen();
}

void InfoPopupController::Close() {
    m_IsPopupShown = false;
    SetOpen(false);
}

void InfoPopupController::OnClick() {
    m_IsPopupShown = !m_IsPopupShown;
    SetOpen(m_IsPopupShown);
}

void InfoPopupController::SetOpen(bool open) {
    m_IsOpen = open;
    emit changed();
}

} // namespace tavrin::cindra
