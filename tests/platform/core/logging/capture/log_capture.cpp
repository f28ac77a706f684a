#include "platform/core/logging/capture/log_capture.h"

#include "platform/core/logging/log_sink.h"
#include "platform/core/logging/message_template.h"

#include <mutex>

namespace tavrin::pelk {

struct LogCapture::Sink final : ILogSink {
    void Emit(const LogEvent& event) override {
        const std::scoped_lock lock(Mutex);
        Events.push_back(event);
    }

    std::mutex Mutex;
    std::vector<LogEvent> Events;
};

LogCapture::LogCapture() : m_Sink(std::make_shared<Sink>()), m_Installed(m_Sink) {}

std::vector<LogEvent> LogCapture::Events() const {
    const std::scoped_lock lock(m_Sink->Mutex);
    return m_Sink->Events;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> messages;
    for (const auto& event : Events())
        messages.push_back(RenderMessage(event, TextQuoting::Literal));
    return messages;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& event : Events()) {
        if (event.Level == level)
            messages.push_back(RenderMessage(event, TextQuoting::Literal));
    }
    return messages;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(m_Sink->Mutex);
    m_Sink->Events.clear();
}

} // namespace tavrin::pelk
