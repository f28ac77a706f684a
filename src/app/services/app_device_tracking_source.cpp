/*
 * Answers the analytics layer's questions about the device by asking the connectivity,
 * debug-configuration and device-information services at the moment of the call, and keeps no
 * result between calls.
 */
#include "app/services/app_device_tracking_source.h"

#include "app/account/internet_manager.h"
#include "diagnostics/debug_config/debug_config_storage.h"
#include "platform/core/device/device_info_manager.h"

#include <boost/describe/enum_to_string.hpp>

namespace tavrin::cindra {

IDeviceTrackingSource::Reachability AppDeviceTrackingSource::GetReachability() const {
    // A connection of whatever kind is reported as a local area network, so callers can tell
    // online from offline and nothing finer.
    return InternetManager::IsPhysicalConnected() ? Reachability::LocalAreaNetwork : Reachability::NotReachable;
}

std::string AppDeviceTrackingSource::GetInventoryName() const {
    return m_DebugConfig.GetString(pelk::DebugConfigSharedKeys::DeviceInventoryName);
}

Task<IDeviceTrackingSource::AppSet> AppDeviceTrackingSource::GetAppSetAsync() {
    const auto info = co_await m_Device.Android.GetAppSetIdInfoAsync();
    // The "0" stands in when the scope holds a value with no described enumerator, so an
    // unfamiliar scope still yields a set.
    co_return AppSet{boost::describe::enum_to_string(info.Scope, "0"), info.Id};
}

} // namespace tavrin::cindra
