#pragma once

#include "platform/core/logging/log_sink.h"
#include "platform/core/logging/text_formatter.h"

#include <QtGlobal>

#include <memory>

namespace tavrin::pelk {

struct ConsoleSinkOptions {
    /// Sends Qt's own messages through the logging pipeline for as long as the sink lives.
    bool RedirectEngineLogsToSink = false;
};

/// Writes events as Qt messages of the category "cindra".
class ConsoleLogSink final : public ILogSink {
public:
    ConsoleLogSink(ConsoleSinkOptions options, TextFormatter formatter);
    ~ConsoleLogSink() override;

    ConsoleLogSink(const ConsoleLogSink&) = delete;
    ConsoleLogSink& operator=(const ConsoleLogSink&) = delete;

    void Emit(const LogEvent& event) override;

private:
    void ReplaceEngineDefaultLogger();
    void Print(QtMsgType type, std::string_view text) const;

    TextFormatter m_Formatter;
    /// The handler that was in place before the redirection, if there is one. Printing through it cannot loop.
    QtMessageHandler m_DefaultHandler = nullptr;
};

/// A console sink for `LoggerConfiguration::WriteTo`.
std::shared_ptr<ILogSink>
Console(ConsoleSinkOptions options = {},
        std::string outputTemplate = "| {Channel} | [{SourceContext}] {Message:lj}{NewLine}{Exception}");

} // namespace tavrin::pelk
