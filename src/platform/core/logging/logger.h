#pragma once

#include "platform/core/logging/log_event.h"

#include <initializer_list>
#include <memory>

namespace tavrin::pelk {

class ILogSink;

/// Writes structured events, from any thread. Each level takes an optional exception, a template and its values:
///
///     m_Logger.Information("Dealt {DeckId} in {Mode}", id, mode);
///     m_Logger.Error(exception, "Can't read {Path}", path);
///
/// Pass outside text as a value. A message without values is written as it stands, braces and all.
class Logger {
public:
    explicit Logger(std::shared_ptr<ILogSink> sink, LogLevel minimumLevel = LogLevel::Information);

    /// A logger whose events also carry this property.
    [[nodiscard]] Logger ForContext(std::string_view name, LogValue value) const;
    /// With the type as source context; a logger without a channel takes the type's name as its channel too.
    [[nodiscard]] Logger ForContext(const std::type_info& source) const;
    /// Throws std::invalid_argument when the channel is empty.
    [[nodiscard]] Logger ForChannel(std::string_view channel) const;

    bool IsEnabled(LogLevel level) const { return level >= m_MinimumLevel; }

    void Verbose(const auto&... arguments) const { Write(LogLevel::Verbose, arguments...); }
    void Debug(const auto&... arguments) const { Write(LogLevel::Debug, arguments...); }
    void Information(const auto&... arguments) const { Write(LogLevel::Information, arguments...); }
    void Warning(const auto&... arguments) const { Write(LogLevel::Warning, arguments...); }
    void Error(const auto&... arguments) const { Write(LogLevel::Error, arguments...); }
    void Fatal(const auto&... arguments) const { Write(LogLevel::Fatal, arguments...); }

    void Write(LogLevel level, std::string_view messageTemplate, const auto&... values) const {
        if (IsEnabled(level))
            Dispatch(level, nullptr, messageTemplate, {LogValue(values)...});
    }

    void Write(LogLevel level, const LoggedException& exception, std::string_view messageTemplate,
               const auto&... values) const {
        if (IsEnabled(level))
            Dispatch(level, &exception, messageTemplate, {LogValue(values)...});
    }

private:
    void Dispatch(LogLevel level, const LoggedException* exception, std::string_view messageTemplate,
                  std::initializer_list<LogValue> values) const;

    std::shared_ptr<ILogSink> m_Sink;
    LogLevel m_MinimumLevel;
    std::vector<LogProperty> m_Context;
};

} // namespace tavrin::pelk
