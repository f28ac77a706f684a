#pragma once

#include "platform/core/retry/retry_strategy.h"

namespace tavrin::pelk {

/// Runs an operation again, by its retry strategy, for as long as it fails in a way that its predicate calls transient.
class Policy {
public:
    explicit Policy(DetectionPredicate predicate) : m_DetectionStrategy(std::move(predicate)) {}

    void SetRetryStrategy(std::shared_ptr<IRetryStrategy> retryStrategy) { m_RetryStrategy = std::move(retryStrategy); }
    Policy& WithExponentialRetry(std::chrono::milliseconds delayMin, std::chrono::milliseconds delayMax,
                                 int retryCount);
    Policy& WithLinearRetry(std::chrono::milliseconds delay, int retryCount, RetryHandler retryHandler = {});

    bool CheckNeedRetry(const std::exception& exception) const { return m_DetectionStrategy(exception); }

    /// `action` returns a `Task` and is called once for each attempt. Throws std::logic_error without a strategy.
    template <std::invocable Action>
    auto ExecuteAsync(Action action, RetryHandler handler = {}, std::stop_token cancellationToken = {}) const {
        if (!m_RetryStrategy)
            throw std::logic_error("The policy has no retry strategy");
        return Run(m_RetryStrategy, std::move(action), std::move(handler), std::move(cancellationToken));
    }

    template <std::invocable Action>
    auto ExecuteAsync(Action action, std::stop_token cancellationToken) const {
        return ExecuteAsync(std::move(action), {}, std::move(cancellationToken));
    }

private:
    template <class Action, class Attempt = std::invoke_result_t<Action>>
    static Attempt Run(std::shared_ptr<IRetryStrategy> strategy, Action action, RetryHandler handler,
                       std::stop_token cancellationToken) {
        Attempt latest;
        const auto retries = strategy->ExecuteAsync([&] { return ThrowIfFailed(latest = action()); },
                                                    std::move(handler), std::move(cancellationToken));
        co_await retries;
        co_return latest.Result();
    }

    /// Waits for an attempt and leaves its value in it.
    template <class T>
    static Task<> ThrowIfFailed(Task<T> attempt) {
        static_assert(std::is_void_v<T> || std::copy_constructible<T>, "The value is read twice");
        co_await attempt;
    }

    DetectionPredicate m_DetectionStrategy;
    std::shared_ptr<IRetryStrategy> m_RetryStrategy;
};

} // namespace tavrin::pelk
