#pragma once

#include "app/initialization/initialization_command.h"
#include "diagnostics/performance/metrics/metric_attributes.h"

namespace tavrin::pelk {
class DebugConfigStorage;
class DeviceInfoManager;
class IPerformanceMonitor;
} // namespace tavrin::pelk

namespace tavrin::cindra {

/// Binds the performance monitor and sets it going. For as long as it lives, metrics name the active scene.
class PerformanceMonitoringInitializationCommand final : public AsyncInitializationCommand {
public:
    PerformanceMonitoringInitializationCommand(const InitializationContext& context,
                                               const pelk::DebugConfigStorage& debugConfigStorage,
                                               const pelk::DeviceInfoManager& deviceInfoManager)
        : AsyncInitializationCommand(context), m_DebugConfigStorage(debugConfigStorage),
          m_DeviceInfoManager(deviceInfoManager) {}

    std::string Name() const override { return "performance_monitoring"; }

    /// The context's container must hold the start-up timing collector, already started.
    Task<> InitAsync() override;

private:
    static std::string IsFirstRuntime();

    pelk::MetricAttributeSequence CreateBaseAttributes() const;
    void SetupPerformanceMonitor(const pelk::MetricAttributeSequence& baseAttributes);
    void OnActiveSceneChanged();

    const pelk::DebugConfigStorage& m_DebugConfigStorage;
    const pelk::DeviceInfoManager& m_DeviceInfoManager;
    pelk::IPerformanceMonitor* m_PerformanceMonitor = nullptr;
};

} // namespace tavrin::cindra
