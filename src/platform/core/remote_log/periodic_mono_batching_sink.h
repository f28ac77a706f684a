#pragma once

#include "platform/core/logging/log_sink.h"
#include "platform/core/remote_log/batching.h"

namespace tavrin::pelk {

struct BatchEmitContext {
    void MarkSuccess() { IsSuccess = true; }

    const LogBatch& Events;
    bool IsSuccess = false;
};

class IMonoBatchedLogEventSink {
public:
    virtual ~IMonoBatchedLogEventSink() = default;

    /// The context outlives the task.
    virtual Task<> EmitBatch(BatchEmitContext& context) = 0;
};

/// Batching for a web browser, which has no threads: one batch every period, sent again until it succeeds.
class PeriodicMonoBatchingSink final : public QObject, public ILogSink {
public:
    PeriodicMonoBatchingSink(std::unique_ptr<IMonoBatchedLogEventSink> target, PeriodicBatchingSinkOptions options);

    void Emit(const LogEvent& event) override { m_Queue.Add(event); }

private:
    Task<> PeriodicEmitProcess();

    std::unique_ptr<IMonoBatchedLogEventSink> m_Target;
    const PeriodicBatchingSinkOptions m_Options;
    LogEventQueue m_Queue;
};

} // namespace tavrin::pelk
