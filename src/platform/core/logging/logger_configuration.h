#pragma once

#include "platform/core/logging/enrichers.h"
#include "platform/core/logging/log_sink.h"

#include <atomic>
#include <memory>

namespace tavrin::pelk {

/// A minimum level that can be changed while its sink is in use.
struct LoggingLevelSwitch {
    explicit LoggingLevelSwitch(LogLevel minimumLevel = LogLevel::Information) : MinimumLevel(minimumLevel) {}

    std::atomic<LogLevel> MinimumLevel;
};

/// Builds a logger out of enrichers and sinks. The result is itself a sink, so it can be another one's sub-logger.
class LoggerConfiguration {
public:
    /// Enrichers run in the order given.
    LoggerConfiguration& Enrich(LogEnricher enricher);

    /// The sink gets the events that pass both the fixed level and the switch.
    LoggerConfiguration& WriteTo(std::shared_ptr<ILogSink> sink, LogLevel restrictedToMinimumLevel = LogLevel::Verbose,
                                 std::shared_ptr<const LoggingLevelSwitch> levelSwitch = nullptr);

    [[nodiscard]] std::shared_ptr<ILogSink> CreateLogger() const;

private:
    class ConfiguredLogger;

    struct Output {
        bool Accepts(LogLevel level) const;

        std::shared_ptr<ILogSink> Sink;
        LogLevel MinimumLevel;
        std::shared_ptr<const LoggingLevelSwitch> LevelSwitch;
    };

    std::vector<LogEnricher> m_Enrichers;
    std::vector<Output> m_Outputs;
};

} // namespace tavrin::pelk
