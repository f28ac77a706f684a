/*
 * Ends an operation in a fixed order: status and exception first, then the signal, then the task,
 * so listeners and waiters find the outcome in place.
 */
#include "platform/core/utils/async_operation.h"

namespace tavrin::pelk {

float AsyncOperationBase::PercentComplete() const {
    if (IsDone())
        return 1;
    // A `Progress` override that throws a std::exception counts as no progress.
    try {
        return Progress();
    } catch (const std::exception&) {
        return 0;
    }
}

void AsyncOperationBase::Complete(bool success, const std::string& errorMsg) {
    m_Status = success ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    if (!success) {
        m_OperationException = std::make_exception_ptr(
            std::runtime_error(errorMsg.empty() ? "Unknown error in AsyncOperation" : errorMsg));
    }
    emit Completed();
    disconnect(this, &IAsyncOperation::Completed, nullptr, nullptr);
    TaskSource(m_Done).SetResult(); // Through a copy, because a waiter may destroy the operation.
}

} // namespace tavrin::pelk
