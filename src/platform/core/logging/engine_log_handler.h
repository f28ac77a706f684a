#pragma once

#include "platform/core/logging/log_manager.h"

#include <QtGlobal>

namespace tavrin::pelk {

/// Logs the engine's own messages and unhandled exceptions on the channel "Engine".
class EngineLogHandler {
public:
    /// `context` names where the message or exception came from, and may be empty.
    void Log(QtMsgType logType, std::string_view context, std::string_view message) const;
    void LogException(const LoggedException& exception, std::string_view context = {}) const;

private:
    Logger LoggerFor(std::string_view context) const;

    Logger m_Logger = LogManager::ForChannel("Engine");
};

} // namespace tavrin::pelk
