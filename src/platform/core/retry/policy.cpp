/*
 * Builds a retry strategy around a copy of the policy's predicate and installs it in place of the
 * previous one. Returning the policy lets calls be chained.
 */
#include "platform/core/retry/policy.h"

#include "platform/core/retry/exponential_backoff_strategy.h"
#include "platform/core/retry/linear_strategy.h"

namespace tavrin::pelk {

using std::chrono::milliseconds;

Policy& Policy::WithExponentialRetry(milliseconds delayMin, milliseconds delayMax, int retryCount) {
    // A run already under way keeps its old strategy, because `Run` holds its own shared pointer.
    SetRetryStrategy(std::make_shared<ExponentialBackoffStrategy>(m_DetectionStrategy, delayMin, delayMax, retryCount));
    return *this;
}

Policy& Policy::WithLinearRetry(milliseconds delay, int retryCount, RetryHandler retryHandler) {
    SetRetryStrategy(std::make_shared<LinearStrategy>(m_DetectionStrategy, delay, retryCount, std::move(retryHandler)));
    return *this;
}

} // namespace tavrin::pelk
