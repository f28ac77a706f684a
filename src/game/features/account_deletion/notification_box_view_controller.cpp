/*
 * Shows one message at a time and hides it after a delay. Show fills in the text and colour, tells
 * the listeners and starts the countdown, which ends in Hide.
 */
#include "game/features/account_deletion/notification_box_view_controller.h"

#include "engine/clock.h"

namespace tavrin::cindra {

QColor NotificationBoxViewController::GetColorForType(NotificationType type) {
    switch (type) {
    case NotificationType::Error: return QColor::fromRgbF(0.47f, 0.34f, 0.34f);
    case NotificationType::Warning: return QColor::fromRgbF(0.47f, 0.47f, 0.34f);
    case NotificationType::Success: return QColor::fromRgbF(0.34f, 0.47f, 0.34f);
    case NotificationType::Info: break;
    }
    return QColor::fromRgbF(0.47f, 0.47f, 0.47f);
}

void NotificationBoxViewController::Show(const QString& message, NotificationType type) {
    // Without this, the countdown of an earlier message would hide the new one too soon.
    m_PendingHide.Stop();
    m_Message = message;
    m_Background = GetColorForType(type);
    m_IsShown = true;
    emit changed();
    // The view is created with the first message and kept for later ones.
    if (!m_View)
        m_View = View(Layer::Toasts, "Cindra.AccountDeletion/NotificationBox", this);
    m_PendingHide = HideLater();
}

void NotificationBoxViewController::Hide() {
    // Hiding twice emits nothing the second time.
    if (!std::exchange(m_IsShown, false))
        return;
    m_PendingHide.Stop();
    emit changed();
}

Task<> NotificationBoxViewController::HideLater() {
    co_await Delay(3s);
    Hide();
}

} // namespace tavrin::cindra
