#pragma once

#include "platform/core/logging/log_value.h"

#include <boost/describe/enum.hpp>

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::pelk {

enum class LogLevel { Verbose, Debug, Information, Warning, Error, Fatal };
BOOST_DESCRIBE_ENUM(LogLevel, Verbose, Debug, Information, Warning, Error, Fatal)

inline constexpr std::string_view ChannelProperty = "logger.channel";
inline constexpr std::string_view SourceContextProperty = "SourceContext";

struct LogProperty {
    std::string Name;
    LogValue Value;
};

/// What a log event keeps of an exception.
struct LoggedException {
    LoggedException(const std::exception& exception);
    LoggedException(const std::exception_ptr& exception);

    /// "type: message"
    std::string Summary() const { return TypeName + ": " + Message; }
    /// The summary, then one line for each exception nested in this one.
    std::string FullText() const { return Summary() + Causes; }

    std::string TypeName;
    std::string Message;
    std::string Causes;
};

struct LogEvent {
    const LogValue* Find(std::string_view name) const;
    void AddPropertyIfAbsent(std::string_view name, const LogValue& value);

    std::chrono::system_clock::time_point Timestamp;
    LogLevel Level = LogLevel::Information;
    std::string MessageTemplate;
    /// A message written without values is plain text: braces in it mean nothing.
    bool HasValues = false;
    std::vector<LogProperty> Properties;
    std::optional<LoggedException> Exception;
};

} // namespace tavrin::pelk
