/*
 * Turns Qt messages and unhandled exceptions into log events on one channel. Both entry points
 * take their logger from LoggerFor, which attaches a source context only when there is one.
 */
#include "platform/core/logging/engine_log_handler.h"

#include <stdexcept>

namespace tavrin::pelk {
namespace {

// LogManager discards Debug events, so a Qt debug message mapped to that level would be lost; it
// becomes Information instead.
LogLevel LevelOf(QtMsgType logType) {
    switch (logType) {
    case QtDebugMsg:
    case QtInfoMsg: return LogLevel::Information;
    case QtWarningMsg: return LogLevel::Warning;
    case QtCriticalMsg:
    case QtFatalMsg: return LogLevel::Error;
    }
    throw std::out_of_range("logType: Unknown log type");
}

} // namespace

void EngineLogHandler::Log(QtMsgType logType, std::string_view context, std::string_view message) const {
    LoggerFor(context).Write(LevelOf(logType), message);
}

// The summary fills the placeholder in the message, while the exception itself travels with the
// event.
void EngineLogHandler::LogException(const LoggedException& exception, std::string_view context) const {
    if (context.empty())
        LoggerFor(context).Error(exception, R"(An unhandled exception "{Exception:l}" occured)", exception.Summary());
    else
        LoggerFor(context).Error(exception, R"(An unhandled exception "{Exception:l}" occured in "{Context:l}")",
                                 exception.Summary(), context);
}

Logger EngineLogHandler::LoggerFor(std::string_view context) const {
    return context.empty() ? m_Logger : m_Logger.ForContext(SourceContextProperty, context);
}

} // namespace tavrin::pelk
