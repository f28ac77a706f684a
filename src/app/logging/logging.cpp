/*
 * Builds the app's log pipeline and keeps it installed for as long as a container lives. An event
 * goes to the console, outside "Prod" also to the debug console, and to the remote service where
 * its settings exist. Two level switches decide how much gets through, and Init binds them by name
 * so that other code can change them later. The remote branch is a logger of its own, which adds
 * user, build and device details.
 */
#include "app/logging/logging.h"

#include "analytics/pipeline/datadog_constants.h"
#include "app/logging/user_model_enricher.h"
#include "diagnostics/console/console_log.h"
#include "engine/app_info.h"
#include "engine/container.h"
#include "game/core/records/game_user_data.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/environment/env_conf.h"
#include "platform/core/logging/console_log_sink.h"
#include "platform/core/logging/global_log_context.h"
#include "platform/core/logging/log_context.h"
#include "platform/core/remote_log/datadog.h"

namespace tavrin::cindra {
namespace {

using pelk::LogLevel;

// Puts the channel between bars before the message, and an exception on the line after it.
constexpr char ConsoleOutputTemplate[] = "| {logger.channel} | {Message:lj}{NewLine}{Exception}";

// The enrichers sit on this inner logger, so their properties are added for the remote service and
// not for the console. The environment is read once, when the logger is made. The release mark
// follows that name and not the compiler's build type: "Prod" gives true, "Dev" gives false.
std::shared_ptr<pelk::ILogSink> CreateRemoteLogger(const pelk::DatadogSinkOptions& options,
                                                   const GameUserData& userData,
                                                   const pelk::DeviceInfoManager& device) {
    const auto environment = pelk::EnvConf::ActiveName();
    return pelk::LoggerConfiguration()
        .WriteTo(pelk::Datadog(options))
        .Enrich(WithUserModel(userData))
        .Enrich(pelk::FromLogContext())
        .Enrich(pelk::FromGlobalContext())
        .Enrich(pelk::WithBuildIsRelease(environment == "Prod"))
        .Enrich(pelk::WithBuildVersion(app_info::Version()))
        .Enrich(pelk::WithBuildEnvironment(environment))
        .Enrich(pelk::WithBuildNumber(pelk::EnvConf::GetValue("ApplicationBuildNumber")))
        .Enrich(pelk::WithOsFamily(device.OsName()))
        .Enrich(pelk::WithOsVersion(device.OsVersion()))
        .Enrich(pelk::WithDeviceModel(device.DeviceModel()))
        .CreateLogger();
}

} // namespace

void Logging::Init(Container& container) {
    // Owned by the container, which keeps both the installed logger and the switches bound below
    // alive.
    const auto& logging = container.Own(container.Create<Logging>());
    container.BindInstance<pelk::LoggingLevelSwitch>(*logging.m_ConsoleSwitch, "EngineConsole");
    container.BindInstance<pelk::LoggingLevelSwitch>(*logging.m_RemoteSwitch, "Datadog");
}

// CreateLogger reads both switches, so they must stay declared before m_Installed: members are
// initialized in the order of their declaration. The console starts at Information, and so does
// the remote service in a debug build, but in other builds it starts at Warning.
Logging::Logging(const GameUserData& userData, const pelk::DeviceInfoManager& device, const ConsoleLog& debugLog)
    : m_ConsoleSwitch(std::make_shared<pelk::LoggingLevelSwitch>(LogLevel::Information)),
      m_RemoteSwitch(std::make_shared<pelk::LoggingLevelSwitch>(app_info::IsDebugBuild ? LogLevel::Information
                                                                                       : LogLevel::Warning)),
      m_Installed(CreateLogger(userData, device, debugLog)) {}

// The body runs before the members are destroyed, so the global context is cleared while
// m_Installed still exists.
Logging::~Logging() {
    pelk::GlobalLogContext::Clear();
}

std::shared_ptr<pelk::ILogSink> Logging::CreateLogger(const GameUserData& userData,
                                                      const pelk::DeviceInfoManager& device,
                                                      const ConsoleLog& debugLog) const {
    pelk::LoggerConfiguration configuration;
    // Verbose is the fixed minimum, which leaves the choice to the switch: while that stands at
    // Information, a Verbose event is not written.
    configuration.WriteTo(pelk::Console({.RedirectEngineLogsToSink = true}, ConsoleOutputTemplate), LogLevel::Verbose,
                          m_ConsoleSwitch);
    // The debug console shares the console's switch, so a change to "EngineConsole" affects both.
    if (pelk::EnvConf::ActiveName() != "Prod")
        configuration.WriteTo(debugLog.Sink(), LogLevel::Verbose, m_ConsoleSwitch);
    // Without options there is no remote sink. The "Datadog" switch is bound all the same, but
    // then has nothing to control.
    if (const auto options =
            pelk::DatadogSinkOptions::FromSettings(DatadogConstants::Service, DatadogConstants::ClientToken()))
        configuration.WriteTo(CreateRemoteLogger(*options, userData, device), LogLevel::Verbose, m_RemoteSwitch);
    return configuration.CreateLogger();
}

} // namespace tavrin::cindra
