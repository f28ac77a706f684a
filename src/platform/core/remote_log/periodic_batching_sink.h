#pragma once

#include "platform/core/logging/log_sink.h"
#include "platform/core/remote_log/batching.h"

#include <atomic>

namespace tavrin::pelk {

class IBatchedLogEventSink {
public:
    virtual ~IBatchedLogEventSink() = default;

    /// A task that fails asks for the batch to be sent again.
    virtual Task<> EmitBatchAsync(LogBatch batch) = 0;
};

/// Queues events and hands them on in batches, one at a time, waiting ever longer while that fails.
/// It lives on the main thread. What is still queued when it is destroyed is lost: nothing delays the exit.
class PeriodicBatchingSink final : public QObject, public ILogSink {
public:
    PeriodicBatchingSink(std::unique_ptr<IBatchedLogEventSink> target, PeriodicBatchingSinkOptions options)
        : m_Target(std::move(target)), m_Options(options), m_Queue(options.QueueLimit) {}

    void Emit(const LogEvent& event) override;

private:
    Task<> SendPeriodically();
    Task<> SendBacklog();
    void HandleFailure();
    Seconds NextInterval() const;

    std::unique_ptr<IBatchedLogEventSink> m_Target;
    const PeriodicBatchingSinkOptions m_Options;
    LogEventQueue m_Queue;
    LogBatch m_WaitingBatch;
    int m_Failures = 0;
    std::atomic_flag m_IsStarted;
};

} // namespace tavrin::pelk
