#pragma once

#include "engine/task.h"
#include "sdk/device_info/device_info_plugin.h"

#include <boost/describe/enum.hpp>

namespace tavrin::pelk {

struct AdvertisingIdInfo {
    std::string Gaid;
    bool IsLimitAdTrackingEnabled = false;
};

enum class AppSetScope { App = 1, Developer = 2 };
BOOST_DESCRIBE_ENUM(AppSetScope, App, Developer)

struct AppSetIdInfo {
    AppSetScope Scope = AppSetScope::App;
    std::string Id;
};

/// What only Android tells about a device. Every call asks the plug-in again.
class DeviceInfoAndroid {
public:
    explicit DeviceInfoAndroid(sdk::IDeviceInfoPlugin& plugin) : m_Plugin(plugin) {}

    std::string OsVersion() const { return m_Plugin.GetOSVersion(); }
    int SdkInt() const { return m_Plugin.GetSdkInt(); }
    std::string DeviceModel() const { return m_Plugin.GetDeviceModel(); }
    std::string DeviceVendor() const { return m_Plugin.GetDeviceVendor(); }
    std::string AndroidId() const { return m_Plugin.GetAndroidId(); }

    /// Fails with the plug-in's message.
    Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() const;
    /// Always answers: with an empty id when the plug-in has none or stays silent.
    Task<AppSetIdInfo> GetAppSetIdInfoAsync() const;
    /// Fails with the plug-in's message.
    Task<std::string> GetNotificationTokenAsync() const;

private:
    sdk::IDeviceInfoPlugin& m_Plugin;
};

} // namespace tavrin::pelk
