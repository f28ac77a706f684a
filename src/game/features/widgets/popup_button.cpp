#include "game/features/widgets/popup_button.h"

#include "engine/text.h"

namespace tavrin::cindra {

void PopupButton::SetText(std::string_view text) {
    m_Text = ToQString(text);
    emit changed();
}

void PopupButton::SetVisible(bool visible) {
    m_IsVisible = visible;
    emit changed();
}

void PopupButton::SetInteractable(bool interactable) {
    m_IsInteractable = interactable;
    emit changed();
}

void PopupButton::Click() {
    if (!m_IsVisible || !m_IsInteractable || Clock::Instance().RealTime() < m_SettledAt)
        return;

    // A copy, since an action may give the button its next one.
    const Action action = m_Action;
    emit OnClick();
    if (action)
        action();
}

} // namespace tavrin::cindra
