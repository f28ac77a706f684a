#pragma once

#include <functional>
#include <string>

namespace tavrin::pelk {

/// Remembers one pending operation for each id, so that it can be run again.
class IAdvertisingRetryController {
public:
    virtual ~IAdvertisingRetryController() = default;

    virtual bool CheckOperationExist(const std::string& id) const = 0;
    /// Replaces what is pending under the id, and runs the operation at once.
    virtual void StartOperation(const std::string& id, std::function<void()> operation) = 0;
    /// Forgets the operation, and the retry that it may be waiting for.
    virtual void CompleteOperation(const std::string& id) = 0;
    virtual bool CheckCanRetryOperation(const std::string& id) const = 0;
    /// Runs the operation again after a wait.
    virtual void RetryOperation(const std::string& id) = 0;
};

} // namespace tavrin::pelk
