/*
 * Queues events and sends them from a single loop, which the first event starts. A failed send
 * leaves its batch in m_WaitingBatch for the next round, and repeated failures lengthen the wait
 * and finally discard events. Only the queue and the start flag are touched by logging threads;
 * the rest belongs to the loop and has no lock.
 */
#include "platform/core/remote_log/periodic_batching_sink.h"

#include <algorithm>
#include <cmath>

namespace tavrin::pelk {
namespace {

constexpr int FailuresBeforeDroppingBatch = 8;
constexpr int FailuresBeforeDroppingQueue = 10;
constexpr Seconds ShortestBackoffPeriod = 5s;
constexpr Seconds LongestInterval = 10min;

} // namespace

void PeriodicBatchingSink::Emit(const LogEvent& event) {
    m_Queue.Add(event);
    if (!m_IsStarted.test_and_set())
        Post(*this, [this] { SendPeriodically(); });
}

Task<> PeriodicBatchingSink::SendPeriodically() {
    if (!m_Options.EagerlyEmitFirstEvent)
        co_await RealDelay(m_Options.Period);
    while (true) {
        try {
            co_await SendBacklog();
        } catch (const std::exception&) {
            HandleFailure();
        }
        co_await RealDelay(NextInterval());
    }
}

Task<> PeriodicBatchingSink::SendBacklog() {
    // A full batch suggests more is waiting: with a limit of 1000, 2500 events leave as 1000, 1000
    // and 500 without a pause.
    for (bool wasFull = true; wasFull;) {
        m_Queue.TopUp(m_WaitingBatch, m_Options.BatchSizeLimit);
        if (m_WaitingBatch.empty())
            co_return;

        // Sends a copy. If this throws, the lines below are skipped and the batch is still there
        // to retry.
        co_await m_Target->EmitBatchAsync(m_WaitingBatch);
        wasFull = m_WaitingBatch.size() >= m_Options.BatchSizeLimit;
        m_WaitingBatch.clear();
        m_Failures = 0;
    }
}

void PeriodicBatchingSink::HandleFailure() {
    // Only a successful send resets the count, so from the eighth failure on each failing batch is
    // dropped at once, and from the tenth the queue too.
    ++m_Failures;
    if (m_Failures >= FailuresBeforeDroppingBatch)
        m_WaitingBatch.clear();
    if (m_Failures >= FailuresBeforeDroppingQueue)
        m_Queue.Clear();
}

Seconds PeriodicBatchingSink::NextInterval() const {
    if (m_Failures <= 1)
        return m_Options.Period;
    // With a period of 5 s, the second failure waits 10 s and the third 20 s; the eighth would
    // wait 640 s and is cut to 600 s.
    const Seconds backoff = std::max(m_Options.Period, ShortestBackoffPeriod) * std::exp2(m_Failures - 1);
    return std::max(m_Options.Period, std::min(backoff, LongestInterval));
}

} // namespace tavrin::pelk
