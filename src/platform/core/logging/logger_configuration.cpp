/*
 * Gathers enrichers and outputs, then turns a copy of them into one sink. That sink runs the
 * enrichers over an event and hands the result to each output whose levels admit it, all within
 * the call that logged. Enrichers or outputs added after CreateLogger don't reach a sink already
 * made.
 */
#include "platform/core/logging/logger_configuration.h"

#include <stdexcept>

namespace tavrin::pelk {

class LoggerConfiguration::ConfiguredLogger final : public ILogSink {
public:
    explicit ConfiguredLogger(LoggerConfiguration configuration) : m_Configuration(std::move(configuration)) {}

    void Emit(const LogEvent& event) override {
        // The enrichers change a copy, so the caller's event stays as it was for other sinks.
        LogEvent enriched = event;
        for (const auto& enricher : m_Configuration.m_Enrichers)
            ApplyEnricher(enricher, enriched);

        for (const auto& output : m_Configuration.m_Outputs) {
            try {
                if (output.Accepts(event.Level))
                    output.Sink->Emit(enriched);
            } catch (const std::exception&) {
                // A broken sink must neither silence the others nor fail the code that logged.
            }
        }
    }

private:
    const LoggerConfiguration m_Configuration;
};

bool LoggerConfiguration::Output::Accepts(LogLevel level) const {
    // The stricter of the two levels decides. The switch is read anew for each event, so a change
    // takes effect at the next one.
    return level >= MinimumLevel && (!LevelSwitch || level >= LevelSwitch->MinimumLevel.load());
}

LoggerConfiguration& LoggerConfiguration::Enrich(LogEnricher enricher) {
    m_Enrichers.push_back(std::move(enricher));
    return *this;
}

LoggerConfiguration& LoggerConfiguration::WriteTo(std::shared_ptr<ILogSink> sink, LogLevel restrictedToMinimumLevel,
                                                  std::shared_ptr<const LoggingLevelSwitch> levelSwitch) {
    if (!sink)
        throw std::invalid_argument("sink is missing");
    m_Outputs.push_back({std::move(sink), restrictedToMinimumLevel, std::move(levelSwitch)});
    return *this;
}

std::shared_ptr<ILogSink> LoggerConfiguration::CreateLogger() const {
    return std::make_shared<ConfiguredLogger>(*this);
}

} // namespace tavrin::pelk
