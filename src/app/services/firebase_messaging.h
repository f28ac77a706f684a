#pragma once

#include <string>

namespace tavrin::cindra {

/// How the push-messaging plug-in is set up in a build.
struct FirebaseMessagingSettings {
    static constexpr char AssetPath[] = "Firebase/Messaging";
    static constexpr char AssetName[] = "Settings";

    /// The asset built into the app, or the defaults when there is none.
    static const FirebaseMessagingSettings& Instance();

    bool RequestTokenOnStart = true;
    bool CustomNotificationIcon = true;
    std::string NotificationIconName = "ic_stat_ic_notification";
};

struct FirebaseMessagingPlugin {
    /// This platform has no Apple push token.
    static std::string GetApnsToken() { return {}; }
};

} // namespace tavrin::cindra
