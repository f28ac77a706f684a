#pragma once

#include "platform/core/device/device_info_android.h"

namespace tavrin::pelk {

/// The facts about the device that the app sends to its services.
class DeviceInfoManager {
public:
    explicit DeviceInfoManager(sdk::IDeviceInfoPlugin& plugin) : Android(plugin) {}

    std::string OsName() const { return "Android"; }
    std::string OsVersion() const { return Android.OsVersion(); }
    std::string DeviceModel() const { return Android.DeviceModel(); }
    std::string DeviceVendor() const { return Android.DeviceVendor(); }

    std::string OsVersionedName() const {
        const auto version = OsVersion();
        return version.empty() ? OsName() : OsName() + ' ' + version;
    }

    const DeviceInfoAndroid Android;
};

} // namespace tavrin::pelk
