#pragma once

#include "platform/core/logging/logger.h"

namespace tavrin::pelk {

/// Hands out loggers at any time, static set-up included; they write to whichever logger is installed at the moment.
/// Debug and Verbose events are discarded here, whatever the installed logger would accept.
class LogManager {
public:
    static const pelk::Logger& Logger();

    static pelk::Logger ForChannel(std::string_view channel) { return Logger().ForChannel(channel); }

    template <class T>
    static pelk::Logger ForContext() {
        return Logger().ForContext(typeid(T));
    }

    /// Installs the configured logger and returns the one it replaces. With none, events are dropped.
    static std::shared_ptr<ILogSink> ReplaceLogger(std::shared_ptr<ILogSink> logger);
};

/// Keeps a logger installed for its own lifetime, then puts the previous one back.
class ScopedLogger {
public:
    explicit ScopedLogger(std::shared_ptr<ILogSink> logger)
        : m_Previous(LogManager::ReplaceLogger(std::move(logger))) {}
    ~ScopedLogger() { LogManager::ReplaceLogger(std::move(m_Previous)); }

    ScopedLogger(const ScopedLogger&) = delete;
    ScopedLogger& operator=(const ScopedLogger&) = delete;

private:
    std::shared_ptr<ILogSink> m_Previous;
};

} // namespace tavrin::pelk
