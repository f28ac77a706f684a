/*
 * Takes over Qt's message handler while a ConsoleCapture lives and keeps each message for the
 * tests to search. The handler has no object to write to, so all state lies in one shared struct.
 * Only one capture may therefore live at a time: a second would save CaptureMessage itself as the
 * terminal handler.
 */
#include "playthrough/support/console_capture.h"

#include <QString>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace tavrin::test {
namespace {

// Qt's message handler is a plain function, which any thread may call.
struct {
    std::mutex Mutex;
    std::vector<std::string> Lines;
    // A set, so that an error logged many times is shown once after a failure.
    std::set<std::string> Errors;
    QtMessageHandler Terminal = nullptr;
} capturedConsole;

void CaptureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt ends the process after a fatal message, so it is passed on first or nobody would see it.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("CINDRA_LOG"))
        capturedConsole.Terminal(type, context, message);
    const std::scoped_lock lock(capturedConsole.Mutex);
    capturedConsole.Lines.push_back(message.toStdString());
    if (type == QtCriticalMsg)
        capturedConsole.Errors.insert(message.toStdString());
}

} // namespace

ConsoleCapture::ConsoleCapture() {
    capturedConsole.Terminal = qInstallMessageHandler(CaptureMessage);
}

ConsoleCapture::~ConsoleCapture() {
    // The old handler comes back before the lines are cleared, so that later messages go to the
    // terminal again.
    qInstallMessageHandler(capturedConsole.Terminal);
    const std::scoped_lock lock(capturedConsole.Mutex);
    if (testing::Test::HasFailure())
        for (const auto& error : capturedConsole.Errors)
            fmt::print(stderr, "Logged: {}\n", error);
    capturedConsole.Lines.clear();
    capturedConsole.Errors.clear();
}

std::vector<std::string> ConsoleCapture::Lines() const {
    const std::scoped_lock lock(capturedConsole.Mutex);
    return capturedConsole.Lines;
}

int ConsoleCapture::Count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Lines returns a copy, so the search runs without holding the lock and other threads can go
    // on logging.
    return static_cast<int>(std::ranges::count_if(Lines(), holdsText));
}

} // namespace tavrin::test
