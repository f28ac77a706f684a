#pragma once

#include "platform/core/retry/retry_strategy.h"

namespace tavrin::pelk {

/// Doubles the wait with every retry up to a limit, and shortens it at random so that clients do not retry in step.
class ExponentialBackoffStrategy final : public RetryStrategyBase {
public:
    ExponentialBackoffStrategy(DetectionPredicate detectionStrategy, std::chrono::milliseconds delayMin,
                               std::chrono::milliseconds delayMax, int maxRetries)
        : RetryStrategyBase(std::move(detectionStrategy), maxRetries), m_DelayMin(delayMin), m_DelayMax(delayMax) {}

    /// Between half and the whole of the doubled delay. The doubling starts over every 32 retries.
    static std::chrono::milliseconds CalcExponentialBackoffDelay(int retryCount, std::chrono::milliseconds delayMin,
                                                                 std::chrono::milliseconds delayMax);

    /// From `minNumber` up to but not including `maxNumber`.
    static float GetRandomNumberInRange(float minNumber, float maxNumber);

private:
    std::chrono::milliseconds DelayFor(int tryCount) const override {
        return CalcExponentialBackoffDelay(tryCount, m_DelayMin, m_DelayMax);
    }

    std::chrono::milliseconds m_DelayMin;
    std::chrono::milliseconds m_DelayMax;
};

} // namespace tavrin::pelk
