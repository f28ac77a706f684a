#pragma once

#include "platform/core/logging/log_manager.h"
#include "platform/core/logging/logger_configuration.h"
#include "platform/core/utils/unhandled_exception_log.h"

namespace tavrin {
class Container;
}

namespace tavrin::pelk {
class DeviceInfoManager;
}

namespace tavrin::cindra {

class ConsoleLog;
struct GameUserData;

/// While it lives, every channel writes to the console and, where one is set, to the remote log service.
class Logging {
public:
    /// Configures logging for the life of `container`, and binds the level switches "EngineConsole" and "Datadog".
    static void Init(Container& container);

    Logging(const GameUserData& userData, const pelk::DeviceInfoManager& device, const ConsoleLog& debugLog);
    ~Logging();

private:
    std::shared_ptr<pelk::ILogSink> CreateLogger(const GameUserData& userData, const pelk::DeviceInfoManager& device,
                                                 const ConsoleLog& debugLog) const;

    std::shared_ptr<pelk::LoggingLevelSwitch> m_ConsoleSwitch;
    std::shared_ptr<pelk::LoggingLevelSwitch> m_RemoteSwitch;
    pelk::ScopedLogger m_Installed;
    pelk::UnhandledExceptionLog m_UnhandledExceptions;
};

} // namespace tavrin::cindra
