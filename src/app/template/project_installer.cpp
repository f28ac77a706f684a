/*
 * Registers in the given container the shared services for device information, debug settings,
 * tracking permission and signals.
 */
#include "app/template/project_installer.h"

#include "diagnostics/debug_config/debug_config_storage.h"
#include "engine/container.h"
#include "platform/app_tracking/app_tracking_transparency_manager.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/signal_bus/signal_bus.h"

namespace tavrin::cindra {

void ProjectInstaller::InstallBindings(Container& container) {
    container.BindSingle<pelk::DeviceInfoManager>();
    container.BindSingle<pelk::DebugConfigStorage>();
    // Bound under its interface, so users ask for IAppTrackingTransparencyManager and the
    // implementation can change here alone.
    container.BindSingle<pelk::IAppTrackingTransparencyManager, pelk::AppTrackingTransparencyManager>();
    container.BindSingle<pelk::SignalBus>();
}

} // namespace tavrin::cindra
