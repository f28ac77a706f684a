/*
 * Turns the badge's updates on and off, dropping the old connection first so that a repeated
 * activation does not connect twice.
 */
#include "platform/support/support_notification_badge.h"

namespace tavrin::pelk {

void SupportNotificationBadge::SetActive(bool active) {
    m_Support.disconnect(this);
    if (!active)
        return;
    Show(m_Support.UnreadMessagesCount());
    connect(&m_Support, &ISupportManager::OnReceiveUnreadMessagesCount, this, &SupportNotificationBadge::Show);
}

} // namespace tavrin::pelk
