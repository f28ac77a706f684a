/*
 * Reads the messaging settings from a JSON resource at the first request and serves that one
 * result for the rest of the run.
 */
#include "app/services/firebase_messaging.h"

#include "engine/resources.h"

#include <fmt/format.h>

namespace tavrin::cindra {

const FirebaseMessagingSettings& FirebaseMessagingSettings::Instance() {
    static const auto instance = [] {
        FirebaseMessagingSettings settings;
        if (const auto asset = LoadJsonResource(fmt::format("{}/{}", AssetPath, AssetName))) {
            // The member's present value is the fallback, so a key that the asset leaves out keeps
            // its default from the header.
            settings.RequestTokenOnStart = asset->value("RequestTokenOnStart", settings.RequestTokenOnStart);
            settings.CustomNotificationIcon = asset->value("CustomNotificationIcon", settings.CustomNotificationIcon);
            settings.NotificationIconName = asset->value("NotificationIconName", settings.NotificationIconName);
        }
        return settings;
    }();
    return instance;
}

} // namespace tavrin::cindra
