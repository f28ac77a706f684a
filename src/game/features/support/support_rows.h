#pragma once

#include "platform/support/support_notification_badge.h"

namespace tavrin::cindra {

class MenuController;
class SolitaireLogic;
class SupportController;

/// The rows of the settings that lead to the help desk, with the unread badge on "Contact us".
class SupportRows : public QObject {
public:
    SupportRows(MenuController& menus, SolitaireLogic& logic, SupportController& controller,
                pelk::ISupportManager& support);

private:
    pelk::SupportNotificationBadge m_Badge;
};

} // namespace tavrin::cindra
