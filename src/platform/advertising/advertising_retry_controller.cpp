/*
 * Keeps one repeatable operation per id and runs it again after a growing wait. The caller starts
 * an operation, asks whether a retry is allowed before requesting one, and completes it on
 * success, which discards the count and the pending wait.
 */
#include "platform/advertising/advertising_retry_controller.h"

#include "engine/clock.h"
#include "engine/random.h"

namespace tavrin::pelk {
namespace {

// The operation is taken by value, so the coroutine keeps its own copy across the wait.
Task<> RunAfter(std::chrono::milliseconds wait, std::function<void()> operation) {
    co_await RealDelay(wait);
    operation();
}

} // namespace

void AdvertisingRetryController::StartOperation(const std::string& id, std::function<void()> operation) {
    CompleteOperation(id);
    m_Operations[id].Operation = operation;
    // Calls the argument and not the stored copy, since the call may complete the operation and
    // erase the entry.
    operation();
}

void AdvertisingRetryController::CompleteOperation(const std::string& id) {
    if (auto pending = m_Operations.extract(id))
        pending.mapped().Waiting.Stop();
}

bool AdvertisingRetryController::CheckCanRetryOperation(const std::string& id) const {
    const auto pending = m_Operations.find(id);
    return pending != m_Operations.end() && (m_MaxRetry == Unlimited || pending->second.RetryCount < m_MaxRetry);
}

void AdvertisingRetryController::RetryOperation(const std::string& id) {
    const auto pending = m_Operations.find(id);
    if (pending == m_Operations.end())
        return;
    auto& data = pending->second;
    data.Waiting.Stop();
    data.Waiting = RunAfter(std::chrono::milliseconds(CalcDelay(++data.RetryCount)), data.Operation);
}

// With a delay of 1000 and a limit of 30000, the first retry gives 2000, the fourth 16000 and the
// fifth 32000, cut to 30000, all before the random factor. The shift is done in 64 bits and capped
// at 31, so an int delay cannot overflow it.
int AdvertisingRetryController::CalcDelay(int retryCount) const {
    const std::int64_t doubled = std::int64_t{m_DelayMilliseconds} << std::clamp(retryCount, 0, 31);
    const auto wait = doubled > 0 ? std::min<std::int64_t>(doubled, m_MaxDelayMilliseconds) : m_MaxDelayMilliseconds;
    return static_cast<int>(static_cast<double>(wait) * (0.5 + Random::Instance().Value() / 2));
}

} // namespace tavrin::pelk
