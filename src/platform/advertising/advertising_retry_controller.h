/*
 * Declares a retry controller whose state is a map from an id to the operation, its retry count
 * and its pending wait; an entry lives from start to completion.
 */
#pragma once

#include "engine/task.h"
#include "platform/advertising/i_advertising_retry_controller.h"

#include <map>

namespace tavrin::pelk {

/// Retries after waits that double up to a limit, each shortened at random by up to half.
class AdvertisingRetryController final : public IAdvertisingRetryController {
public:
    // As the maximum, this lifts the limit on retries. Other negative values allow none.
    static constexpr int Unlimited = -1;

    AdvertisingRetryController(int maxRetry, int delayMilliseconds, int maxDelayMilliseconds)
        : m_MaxRetry(maxRetry), m_DelayMilliseconds(delayMilliseconds), m_MaxDelayMilliseconds(maxDelayMilliseconds) {}

    bool CheckOperationExist(const std::string& id) const override { return m_Operations.contains(id); }
    void StartOperation(const std::string& id, std::function<void()> operation) override;
    void CompleteOperation(const std::string& id) override;
    bool CheckCanRetryOperation(const std::string& id) const override;
    void RetryOperation(const std::string& id) override;

    /// In milliseconds.
    int CalcDelay(int retryCount) const;

private:
    struct AdvertisingOperationData {
        std::function<void()> Operation;
        // The first run does not count, so a maximum of 3 allows 4 runs.
        int RetryCount = 0;
        // Held so that the wait can be stopped when the operation completes or another retry
        // replaces it.
        Task<> Waiting{};
    };

    std::map<std::string, AdvertisingOperationData> m_Operations;
    int m_MaxRetry;
    int m_DelayMilliseconds;
    int m_MaxDelayMilliseconds;
};

} // namespace tavrin::pelk
