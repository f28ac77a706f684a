/*
 * Shows a toast and, if asked, clears its `shown` flag after a wait; deletion is left to the
 * template's call of `Destroy`.
 */
#include "game/features/widgets/short_message_popup.h"

#include "engine/text.h"

namespace tavrin::cindra {

ShortMessagePopup::ShortMessagePopup(QObject& owner, std::string_view viewType, QVariantMap properties)
    : QObject(&owner), m_View(Layer::Toasts, viewType, this, std::move(properties)) {}

void ShortMessagePopup::Show(std::string_view text, bool autoDestroy, Seconds delay) {
    constexpr auto DefaultDelay = 5s;

    if (!text.empty())
        m_Message = ToQString(text);
    m_IsShown = true;
    emit changed();
    // A delay of 0 waits five seconds, and -2 waits three.
    if (autoDestroy)
        Wait(delay > 0s ? delay : delay + DefaultDelay);
}

Task<> ShortMessagePopup::Wait(Seconds delay) {
    co_await RealDelay(delay);
    m_IsShown = false;
    emit changed();
}

} // namespace tavrin::cindra
