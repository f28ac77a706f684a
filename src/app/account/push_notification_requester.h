/*
 * Declares the requester behind the notification permission dialog, which works through the device
 * information and permission services it is given. It holds both by reference, so they must
 * outlive it.
 */
#pragma once

#include "game/core/ports/i_push_notification_requester.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::sdk {
class IPermissions;
}

namespace tavrin::pelk {
class DeviceInfoManager;
}

namespace tavrin::cindra {

/// Asks once for the permission to notify, on the systems that have one.
class PushNotificationRequester final : public IPushNotificationRequester {
public:
    // Installed games have this key in their preferences. Under another name the earlier request
    // would not be found, and those players would be asked again.
    static constexpr char RequestedKey[] = "tavrin.solitaire-orla.push_requested";

    PushNotificationRequester(pelk::DeviceInfoManager& device, sdk::IPermissions& permissions)
        : m_Device(device), m_Permissions(permissions) {}

    bool IsPushNotificationRequested() const override;
    Task<> RequestPushAsync() override;

private:
    Task<> RequestAndroidNotificationPermissionAsync();

    pelk::DeviceInfoManager& m_Device;
    sdk::IPermissions& m_Permissions;
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("PushNotificationRequester");
};

} // namespace tavrin::cindra
