/*
 * A queue under one mutex, shared by the threads that log and the loop that sends.
 */
#include "platform/core/remote_log/batching.h"

namespace tavrin::pelk {

void LogEventQueue::Add(const LogEvent& event) {
    const std::scoped_lock lock(m_Mutex);
    if (!m_Limit || m_Events.size() < *m_Limit)
        m_Events.push_back(event);
}

void LogEventQueue::TopUp(LogBatch& batch, std::size_t size) {
    const std::scoped_lock lock(m_Mutex);
    // New events go behind those left from a failed send, which keeps their order.
    for (; batch.size() < size && !m_Events.empty(); m_Events.pop_front())
        batch.push_back(std::move(m_Events.front()));
}

void LogEventQueue::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_Events.clear();
}

} // namespace tavrin::pelk
