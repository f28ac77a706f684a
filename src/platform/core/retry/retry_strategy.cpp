/*
 * Awaits the action, and on a transient failure waits, reports and tries again until it succeeds,
 * fails for good or is cancelled.
 */
#include "platform/core/retry/retry_strategy.h"

#include "platform/core/utils/task_utils.h"

#include <limits>

namespace tavrin::pelk {
namespace {

void Report(const RetryHandler& handler, const std::exception_ptr& failure, int retryNumber) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        handler(exception, retryNumber);
    }
}

} // namespace

Task<> RetryStrategyBase::ExecuteAsync(std::function<Task<>()> action, RetryHandler handler,
                                       std::stop_token cancellationToken) {
    for (int tryCount = 0; !cancellationToken.stop_requested();) {
        std::exception_ptr failure;
        try {
            co_await action();
            co_return;
        } catch (const TaskStopped&) {
            // A stop is passed on without asking the predicate, so it is never retried.
            throw;
        } catch (const std::exception& exception) {
            // With a maximum of 2, counts 0 and 1 pass, so the action runs at most three times.
            if (!m_DetectionStrategy(exception) || !CheckCanRetry(tryCount))
                throw;
            // Kept for later, because `co_await` is not allowed inside a catch block.
            failure = std::current_exception();
        }

        // Only unlimited retries get this far; starting over avoids signed overflow in the
        // increment.
        if (tryCount == std::numeric_limits<int>::max())
            tryCount = 0;
        co_await SafeDelay(DelayFor(tryCount), cancellationToken);
        ++tryCount;
        if (handler)
            Report(handler, failure, tryCount);
    }
    throw TaskStopped();
}

} // namespace tavrin::pelk
