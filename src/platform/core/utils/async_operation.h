#pragma once

#include "engine/task.h"

namespace tavrin::pelk {

enum class AsyncOperationStatus { None, Succeeded, Failed };

/// Long-running work that ends with a status instead of raising.
class IAsyncOperation : public QObject {
    Q_OBJECT

public:
    virtual float PercentComplete() const = 0;
    virtual AsyncOperationStatus Status() const = 0;
    /// Null unless the operation has failed.
    virtual std::exception_ptr OperationException() const = 0;
    bool IsDone() const { return Status() != AsyncOperationStatus::None; }

    /// Ends with the operation, and normally whatever its status.
    virtual Task<> GetTask() const = 0;

    virtual void Start() = 0;
    virtual void Complete(bool success, const std::string& errorMsg = {}) = 0;

signals:
    /// Its listeners are called once, then dropped.
    void Completed();
};

class AsyncOperationBase : public IAsyncOperation {
public:
    float PercentComplete() const override;
    AsyncOperationStatus Status() const override { return m_Status; }
    std::exception_ptr OperationException() const override { return m_OperationException; }
    Task<> GetTask() const override { return m_Done.GetTask(); }

    void Start() override { Execute(); }
    void Complete(bool success, const std::string& errorMsg = {}) override;

protected:
    virtual void Execute() = 0;
    virtual float Progress() const { return 0; }

private:
    AsyncOperationStatus m_Status = AsyncOperationStatus::None;
    std::exception_ptr m_OperationException;
    TaskSource<> m_Done;
};

template <std::derived_from<IAsyncOperation> Operation>
Operation& StartOperation(Operation& operation) {
    operation.Start();
    return operation;
}

} // namespace tavrin::pelk
