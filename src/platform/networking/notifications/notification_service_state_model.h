#pragma once

#include <set>
#include <string>

namespace tavrin::pelk {

/// What the notification service keeps across runs, as JSON in the preferences.
struct NotificationServiceStateModel {
    static constexpr const char* SaveKey = "tavrin.pelk_platform.networking.notification_service_state";

    /// Empty when nothing readable is stored.
    static NotificationServiceStateModel Load();
    void Save() const;

    /// Acknowledged by a subscriber; they stay until the server has confirmed them.
    std::set<std::string> ScheduledForAckNotificationIds;
};

} // namespace tavrin::pelk
