/*
 * Declares the device-tracking source, a thin adapter with no state of its own beyond references
 * to two platform services.
 */
#pragma once

#include "analytics/catalogue/device_tracking_source.h"

namespace tavrin::pelk {
class DebugConfigStorage;
class DeviceInfoManager;
} // namespace tavrin::pelk

namespace tavrin::cindra {

class AppDeviceTrackingSource final : public IDeviceTrackingSource {
public:
    AppDeviceTrackingSource(const pelk::DeviceInfoManager& device, const pelk::DebugConfigStorage& debugConfig)
        : m_Device(device), m_DebugConfig(debugConfig) {}

    Reachability GetReachability() const override;
    std::string GetInventoryName() const override;
    Task<AppSet> GetAppSetAsync() override;

private:
    // Both services are borrowed, not owned, and must outlive this object. As references they need
    // only the forward declarations above.
    const pelk::DeviceInfoManager& m_Device;
    const pelk::DebugConfigStorage& m_DebugConfig;
};

} // namespace tavrin::cindra
