#pragma once

#include "platform/core/retry/retry_strategy.h"

namespace tavrin::pelk {

/// Waits the same time before every retry. It reports to its own handler, never to the one given to `ExecuteAsync`.
class LinearStrategy final : public RetryStrategyBase {
public:
    LinearStrategy(DetectionPredicate detectionStrategy, std::chrono::milliseconds delay, int maxRetries,
                   RetryHandler retryHandler = {})
        : RetryStrategyBase(std::move(detectionStrategy), maxRetries), m_Delay(delay),
          m_RetryHandler(std::move(retryHandler)) {}

    Task<> ExecuteAsync(std::function<Task<>()> action, RetryHandler, std::stop_token cancellationToken) override {
        return RetryStrategyBase::ExecuteAsync(std::move(action), m_RetryHandler, std::move(cancellationToken));
    }

private:
    std::chrono::milliseconds DelayFor(int) const override { return m_Delay; }

    std::chrono::milliseconds m_Delay;
    RetryHandler m_RetryHandler;
};

} // namespace tavrin::pelk
