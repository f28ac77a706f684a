/*
 * Derives loggers that carry context properties, and builds the events they write. A derived
 * logger copies the context but shares the sink, so extending one leaves the original unchanged.
 * Dispatch assembles the event and emits it on the calling thread.
 */
#include "platform/core/logging/logger.h"

#include "platform/core/logging/log_sink.h"
#include "platform/core/logging/message_template.h"
#include "platform/core/logging/type_name.h"

#include <algorithm>
#include <stdexcept>

namespace tavrin::pelk {

// The sink must not be null, since Dispatch calls it without a check.
Logger::Logger(std::shared_ptr<ILogSink> sink, LogLevel minimumLevel)
    : m_Sink(std::move(sink)), m_MinimumLevel(minimumLevel) {}

Logger Logger::ForContext(std::string_view name, LogValue value) const {
    // The newest property comes first, so it wins over an older one of the same name.
    Logger derived = *this;
    derived.m_Context.insert(derived.m_Context.begin(), {std::string(name), std::move(value)});
    return derived;
}

Logger Logger::ForContext(const std::type_info& source) const {
    const std::string name = FullTypeName(source);
    Logger derived = ForContext(SourceContextProperty, name);
    if (std::ranges::find(m_Context, ChannelProperty, &LogProperty::Name) != m_Context.end())
        return derived;
    // Else the console would print an empty channel.
    const auto scope = name.rfind("::");
    // The part after the last "::" names the channel, so "app::net::Client" gives "Client"; a name
    // without a scope is used whole.
    return derived.ForChannel(scope == std::string::npos ? name : name.substr(scope + 2));
}

Logger Logger::ForChannel(std::string_view channel) const {
    if (channel.empty())
        throw std::invalid_argument("channel must not be empty");
    return ForContext(ChannelProperty, channel);
}

void Logger::Dispatch(LogLevel level, const LoggedException* exception, std::string_view messageTemplate,
                      std::initializer_list<LogValue> values) const {
    LogEvent event{.Timestamp = std::chrono::system_clock::now(),
                   .Level = level,
                   .MessageTemplate = std::string(messageTemplate),
                   .HasValues = values.size() > 0};
    // Without values the template is not parsed at all, so braces in a plain message do no harm.
    if (event.HasValues)
        event.Properties = BindProperties(messageTemplate, values);
    if (exception)
        event.Exception = *exception;
    // The message's own values are already in place, so a context property of the same name gives
    // way to them.
    for (const auto& [name, value] : m_Context)
        event.AddPropertyIfAbsent(name, value);
    m_Sink->Emit(event);
}

} // namespace tavrin::pelk
