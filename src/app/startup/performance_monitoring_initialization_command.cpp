/*
 * Collects attributes that describe the build, the device and the run, then creates a performance
 * monitor inside the context's container and loads them into it. The monitor next gets its
 * collectors and, if the settings yield a configuration, a Datadog receiver, and is handed to the
 * start-up timing collector. From then on the command keeps one attribute current, rewriting the
 * scene name each time a scene is unloaded. That update goes through the pointer stored during
 * setup.
 */
#include "app/startup/performance_monitoring_initialization_command.h"

#include "analytics/pipeline/datadog_constants.h"
#include "diagnostics/debug_config/debug_config_storage.h"
#include "diagnostics/performance/collectors/initialization_performance_collector.h"
#include "diagnostics/performance/collectors/periodic_collectors.h"
#include "diagnostics/performance/performance_monitor.h"
#include "diagnostics/performance/receivers/datadog_performance_receiver.h"
#include "engine/app_info.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/environment/env_conf.h"

namespace tavrin::cindra {

Task<> PerformanceMonitoringInitializationCommand::InitAsync() {
    // Setup comes before the connection because OnActiveSceneChanged dereferences
    // m_PerformanceMonitor, which is null until SetupPerformanceMonitor has run.
    SetupPerformanceMonitor(CreateBaseAttributes());
    connect(&Scenes::Instance(), &Scenes::OnSceneUnloaded, this, [this] { OnActiveSceneChanged(); });
    co_return;
}

// Reading the answer also changes it: the first call stores 1 and gives "true", and a second call,
// even in the same run, gives "false". Call it once per launch and pass the result on.
std::string PerformanceMonitoringInitializationCommand::IsFirstRuntime() {
    const std::string hasRunKey = "tavrin.project.common.is_first_runtime";
    auto& preferences = Preferences::Instance();
    if (preferences.GetInt(hasRunKey) != 0)
        return "false";
    preferences.SetInt(hasRunKey, 1);
    preferences.Save();
    return "true";
}

pelk::MetricAttributeSequence PerformanceMonitoringInitializationCommand::CreateBaseAttributes() const {
    namespace names = pelk::BaseMetricAttributes;
    pelk::MetricAttributeSequence attributes{
        {names::Service, DatadogConstants::Service},
        {names::BuildEnvironment, pelk::EnvConf::ActiveName()},
        {names::BuildVersion, app_info::Version()},
        {names::BuildNumber, pelk::EnvConf::GetValue("ApplicationBuildNumber")},
        {names::BuildIsRelease, pelk::EnvConf::ActiveName() == "Prod" ? "True" : "False"},
        {names::OsFamily, m_DeviceInfoManager.OsName()},
        {names::AppIsFirstRuntime, IsFirstRuntime()},
        {names::AppActiveSceneName, Scenes::Instance().ActiveName()},
    };
    using pelk::DebugConfigSharedKeys::DeviceInventoryName;
    // Where the storage is unavailable or lacks the key, the attribute is left out altogether and
    // not sent as an empty text.
    if (m_DebugConfigStorage.IsAvailable() && m_DebugConfigStorage.HasKey(DeviceInventoryName))
        attributes.Set({names::DeviceInventoryName, m_DebugConfigStorage.GetString(DeviceInventoryName)});
    return attributes;
}

void PerformanceMonitoringInitializationCommand::SetupPerformanceMonitor(
    const pelk::MetricAttributeSequence& baseAttributes) {
    auto& container = Context.Container;
    // The container takes ownership of both objects, so the references used below and the raw
    // pointer kept in m_PerformanceMonitor stay valid after this method returns.
    const auto& system = container.Own(std::make_unique<pelk::LinuxSystemInfo>());
    auto& monitor = container.Own(std::make_unique<pelk::PerformanceMonitor>());
    container.BindInstance<pelk::IPerformanceMonitor>(monitor);
    m_PerformanceMonitor = &monitor;

    // The base attributes go in before any collector or receiver is added, so none of them meets a
    // monitor without its attributes.
    for (const auto& [name, value] : baseAttributes)
        monitor.SetBaseAttribute(name, value);
    monitor.AddCollector(std::make_unique<pelk::FpsPerformanceCollector>());
    monitor.AddCollector(std::make_unique<pelk::RamPerformanceCollector>(system));
    monitor.AddCollector(std::make_unique<pelk::BatteryPerformanceCollector>(system));
    // Without a configuration the monitor is still bound and still collects, but gets no receiver
    // here.
    if (const auto configuration =
            pelk::DatadogReceiverConfiguration::FromSettings(DatadogConstants::TavrinProxyApiKey()))
        monitor.AddReceiver(std::make_shared<pelk::DatadogPerformanceReceiver>(*configuration));

    // Comes last, so the timing collector is given a monitor that already has its attributes,
    // collectors and receiver.
    container.Resolve<pelk::InitializationPerformanceCollector>().SetupPerformanceMonitor(monitor);
}

void PerformanceMonitoringInitializationCommand::OnActiveSceneChanged() {
    m_PerformanceMonitor->SetBaseAttribute(pelk::BaseMetricAttributes::AppActiveSceneName,
                                           Scenes::Instance().ActiveName());
}

} // namespace tavrin::cindra
