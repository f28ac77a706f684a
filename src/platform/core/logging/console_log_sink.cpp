/*
 * Prints log events as Qt messages of one category, and can also route Qt's own messages into the
 * logging pipeline. With redirection on, Qt calls RedirectMessage, which passes the message to the
 * engine logger; events that reach Emit are printed with the handler saved at installation. The
 * destructor puts that handler back.
 */
#include "platform/core/logging/console_log_sink.h"

#include "platform/core/logging/engine_log_handler.h"

#include <QLoggingCategory>

#include <stdexcept>

namespace tavrin::pelk {
namespace {

Q_LOGGING_CATEGORY(ConsoleCategory, "cindra")

QtMsgType MessageTypeOf(LogLevel level) {
    switch (level) {
    case LogLevel::Verbose:
    case LogLevel::Debug:
    case LogLevel::Information: return QtInfoMsg;
    case LogLevel::Warning: return QtWarningMsg;
    case LogLevel::Error:
    case LogLevel::Fatal: return QtCriticalMsg;
    }
    throw std::out_of_range("Level: Unknown log level");
}

void RedirectMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt may leave the category null, and a string_view must not be built from a null pointer.
    const std::string_view category = context.category ? context.category : "";
    // Qt's unnamed category is called "default", which tells nothing about the source, so it is
    // passed on as an empty context.
    EngineLogHandler().Log(type, category == "default" ? "" : category, message.toStdString());
}

} // namespace

ConsoleLogSink::ConsoleLogSink(ConsoleSinkOptions options, TextFormatter formatter)
    : m_Formatter(std::move(formatter)) {
    // Checked before the redirection, so a throw here leaves Qt's handler untouched.
    if (!m_Formatter)
        throw std::invalid_argument("formatter is missing");
    if (options.RedirectEngineLogsToSink)
        ReplaceEngineDefaultLogger();
}

ConsoleLogSink::~ConsoleLogSink() {
    if (m_DefaultHandler)
        qInstallMessageHandler(m_DefaultHandler);
}

void ConsoleLogSink::ReplaceEngineDefaultLogger() {
    m_DefaultHandler = qInstallMessageHandler(RedirectMessage);
    // Getting RedirectMessage back means that it was already installed. Printing through it would
    // feed this sink's output into the log again.
    if (m_DefaultHandler == RedirectMessage)
        throw std::logic_error("Another console sink already redirects the engine's log");
}

void ConsoleLogSink::Emit(const LogEvent& event) {
    // The template prints an exception after the message, so an event with one keeps both its message and its level.
    Print(MessageTypeOf(event.Level), m_Formatter(event));
}

void ConsoleLogSink::Print(QtMsgType type, std::string_view text) const {
    // The handler is called directly below, which bypasses the check that Qt's logging macros
    // make, so the category's filter is applied here.
    if (!ConsoleCategory().isEnabled(type))
        return;
    if (text.ends_with('\n')) // Qt ends the line itself.
        text.remove_suffix(1);

    const QMessageLogContext context(nullptr, 0, nullptr, ConsoleCategory().categoryName());
    const auto print = m_DefaultHandler ? m_DefaultHandler : qt_message_output;
    print(type, context, QString::fromUtf8(text.data(), std::ssize(text)));
}

std::shared_ptr<ILogSink> Console(ConsoleSinkOptions options, std::string outputTemplate) {
    return std::make_shared<ConsoleLogSink>(options, OutputTemplateFormatter(std::move(outputTemplate)));
}

} // namespace tavrin::pelk
