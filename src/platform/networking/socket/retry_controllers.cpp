/*
 * Counts an attempt, then raises `OnComplete` once the delay chosen by the subclass has passed.
 */
#include "platform/networking/socket/retry_controllers.h"

#include "engine/random.h"

#include <cmath>
#include <limits>

namespace tavrin::pelk {

void CountingRetryController::Run() {
    if (!CanProcess())
        return;
    const bool wouldOverflow = m_CurrentReconnectAttempts == std::numeric_limits<int>::max();
    // Unlimited retries could reach the largest int, where the count restarts at 0.
    m_CurrentReconnectAttempts = wouldOverflow ? 0 : m_CurrentReconnectAttempts + 1;

    const Seconds delay = NextDelay();
    m_Logger.Information("Reconnect attempt #{0} wait {1}sec", m_CurrentReconnectAttempts, delay.count());
    m_Wait = CompleteAfter(delay);
}

Task<> CountingRetryController::CompleteAfter(Seconds delay) {
    co_await RealDelay(delay);
    emit OnComplete();
}

Seconds ExponentialBackoffRetryController::NextDelay() const {
    // The attempt is already counted, so with the defaults the first wait is 2 to 4 s, the second
    // 4 to 8 s, and from the third on 4.5 to 9 s.
    const Seconds doubled(std::ldexp(MinDelay.count(), CurrentReconnectAttempts()));
    return std::min(MaxDelay, doubled) * std::lerp(0.5, 1.0, Random::Instance().Value());
}

} // namespace tavrin::pelk
