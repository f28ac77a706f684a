/*
 * Runs one endless loop from construction on, which sends at most one batch per period. The unsent
 * batch lives in the loop itself, so no other method can touch it.
 */
#include "platform/core/remote_log/periodic_mono_batching_sink.h"

namespace tavrin::pelk {

PeriodicMonoBatchingSink::PeriodicMonoBatchingSink(std::unique_ptr<IMonoBatchedLogEventSink> target,
                                                   PeriodicBatchingSinkOptions options)
    : m_Target(std::move(target)), m_Options(options), m_Queue(options.QueueLimit) {
    PeriodicEmitProcess();
}

Task<> PeriodicMonoBatchingSink::PeriodicEmitProcess() {
    LogBatch waitingBatch;
    while (true) {
        co_await RealDelay(m_Options.Period);
        // An unsent batch is only topped up: 300 old events at a limit of 1000 leave room for 700
        // new ones.
        m_Queue.TopUp(waitingBatch, m_Options.BatchSizeLimit);
        if (waitingBatch.empty())
            continue;

        BatchEmitContext context{waitingBatch};
        co_await m_Target->EmitBatch(context);
        if (context.IsSuccess)
            waitingBatch.clear();
    }
}

} // namespace tavrin::pelk
