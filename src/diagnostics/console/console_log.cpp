#include "diagnostics/console/console_log.h"

#include "platform/core/logging/log_sink.h"
#include "platform/core/logging/text_formatter.h"

#include <deque>
#include <mutex>

namespace tavrin::cindra {
namespace {

/// An exception marks an error as one, but does not make a warning an error.
LogType LogTypeOf(const pelk::LogEvent& event) {
    if (event.Level >= pelk::LogLevel::Error)
        return event.Exception ? LogType::Exception : LogType::Error;
    return event.Level == pelk::LogLevel::Warning ? LogType::Warning : LogType::Log;
}

} // namespace

class ConsoleLog::Buffer final : public pelk::ILogSink {
public:
    void Emit(const pelk::LogEvent& event) override {
        const auto time = QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(event.Timestamp));
        Add({LogTypeOf(event), time.toString(TimedMessage::TimeFormat).toStdString() + m_Format(event),
             event.Exception ? event.Exception->FullText() : ""});
    }

    void Add(ConsoleEntry entry) {
        const std::scoped_lock lock(m_Mutex);
        m_Entries.push_back(std::move(entry));
        ++m_Added;
        if (m_Entries.size() > Capacity)
            m_Entries.pop_front();
    }

    std::vector<ConsoleEntry> Since(std::size_t& cursor) {
        const std::scoped_lock lock(m_Mutex);
        const auto count = std::min(m_Added - cursor, m_Entries.size());
        cursor = m_Added;
        return {m_Entries.end() - static_cast<std::ptrdiff_t>(count), m_Entries.end()};
    }

private:
    const pelk::TextFormatter m_Format = pelk::OutputTemplateFormatter(" | {logger.channel} | {Message:lj}");
    std::mutex m_Mutex;
    std::deque<ConsoleEntry> m_Entries;
    std::size_t m_Added = 0;
};

ConsoleLog::ConsoleLog() : m_Buffer(std::make_shared<Buffer>()) {}

std::shared_ptr<pelk::ILogSink> ConsoleLog::Sink() const {
    return m_Buffer;
}

void ConsoleLog::Add(ConsoleEntry entry) {
    m_Buffer->Add(std::move(entry));
}

std::vector<ConsoleEntry> ConsoleLog::Entries() const {
    std::size_t fromTheStart = 0;
    return EntriesSince(fromTheStart);
}

std::vector<ConsoleEntry> ConsoleLog::EntriesSince(std::size_t& cursor) const {
    return m_Buffer->Since(cursor);
}

} // namespace tavrin::cindra
