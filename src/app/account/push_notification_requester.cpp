/*
 * Asks for the notification permission at most once per saved preferences, and tells listeners
 * when the request is over. The preference key marks that the question was dealt with, whatever
 * the player answered.
 */
#include "app/account/push_notification_requester.h"

#include "engine/preferences.h"
#include "platform/core/device/device_info_manager.h"
#include "sdk/permissions/i_permissions.h"

namespace tavrin::cindra {

constexpr int FirstApiLevelThatAsks = 33;
constexpr char NotificationPermission[] = "android.permission.POST_NOTIFICATIONS";

bool PushNotificationRequester::IsPushNotificationRequested() const {
    // Systems below level 33 count as already asked, because the permission does not exist there:
    // 32 gives true without a look at the preferences.
    return m_Device.Android.SdkInt() < FirstApiLevelThatAsks || Preferences::Instance().HasKey(RequestedKey);
}

Task<> PushNotificationRequester::RequestPushAsync() {
    if (IsPushNotificationRequested())
        co_return;
    co_await RequestAndroidNotificationPermissionAsync();
    emit OnPushNotificationRequestComplete();
    // Only the presence of the key is ever tested, so the 0 does not mean "not requested".
    Preferences::Instance().SetInt(RequestedKey, 0);
    Preferences::Instance().Save();
}

Task<> PushNotificationRequester::RequestAndroidNotificationPermissionAsync() {
    // A permission already held needs no dialog, yet the caller still signals completion and
    // stores the key.
    if (m_Permissions.HasUserAuthorizedPermission(NotificationPermission))
        co_return;
    m_Logger.Information("Requesting the android push notification permission");
    co_await m_Permissions.RequestUserPermission(NotificationPermission);
    m_Logger.Information("Push notification permission request finished");
}

} // namespace tavrin::cindra
