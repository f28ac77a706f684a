#pragma once

#include "engine/task.h"

#include <chrono>
#include <stop_token>

namespace tavrin::pelk {

/// True when the failure is transient, so that trying again makes sense.
using DetectionPredicate = std::function<bool(const std::exception&)>;

/// Called before each retry with the failure that caused it. The first retry has the number 1.
using RetryHandler = std::function<void(const std::exception&, int retryNumber)>;

inline constexpr int UnlimitedRetries = -1;

class IRetryStrategy {
public:
    virtual ~IRetryStrategy() = default;

    /// Ends with the action's last failure, or as stopped on cancellation. The strategy must outlive the task.
    virtual Task<> ExecuteAsync(std::function<Task<>()> action, RetryHandler handler,
                                std::stop_token cancellationToken) = 0;
};

/// The loop that the strategies share. They differ in how long they wait.
class RetryStrategyBase : public IRetryStrategy {
public:
    Task<> ExecuteAsync(std::function<Task<>()> action, RetryHandler handler,
                        std::stop_token cancellationToken) override;

    bool CheckCanRetry(int tryCount) const { return m_MaxRetries == UnlimitedRetries || tryCount < m_MaxRetries; }

protected:
    RetryStrategyBase(DetectionPredicate detectionStrategy, int maxRetries)
        : m_DetectionStrategy(std::move(detectionStrategy)), m_MaxRetries(maxRetries) {}

    virtual std::chrono::milliseconds DelayFor(int tryCount) const = 0;

private:
    DetectionPredicate m_DetectionStrategy;
    int m_MaxRetries;
};

} // namespace tavrin::pelk
