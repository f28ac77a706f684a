#pragma once

#include "engine/clock.h"
#include "platform/core/logging/log_event.h"

#include <deque>
#include <mutex>

namespace tavrin::pelk {

using LogBatch = std::vector<LogEvent>;

struct PeriodicBatchingSinkOptions {
    std::size_t BatchSizeLimit = 1000;
    Seconds Period = 5s;
    std::optional<std::size_t> QueueLimit = 100'000;
    bool EagerlyEmitFirstEvent = true;
};

/// Takes events from any thread, and drops them while it is full.
class LogEventQueue {
public:
    explicit LogEventQueue(std::optional<std::size_t> limit) : m_Limit(limit) {}

    void Add(const LogEvent& event);
    /// Moves the oldest events into `batch` until it holds `size` of them or the queue is empty.
    void TopUp(LogBatch& batch, std::size_t size);
    void Clear();

private:
    const std::optional<std::size_t> m_Limit;
    std::mutex m_Mutex;
    std::deque<LogEvent> m_Events;
};

} // namespace tavrin::pelk
