#pragma once

#include "engine/task.h"

#include <stop_token>

namespace tavrin::pelk {

/// Long-running work that reports its progress.
class IAsyncCommand : public QObject {
    Q_OBJECT

public:
    virtual float CurrentProgress() const = 0;
    virtual Task<bool> RunAsync(std::stop_token cancellationToken = {}) = 0;

signals:
    /// Its listeners are dropped when a run completes or fails.
    void ProgressChanged(float progress);
};

/// A concrete command starts its work in `Execute` and ends it with `Complete` or `SetException`.
class AsyncCommand : public IAsyncCommand {
public:
    float CurrentProgress() const override { return m_CurrentProgress; }
    Task<bool> RunAsync(std::stop_token cancellationToken = {}) override;

protected:
    virtual void Execute() = 0;

    void UpdateProgress(float progress);
    void Complete();
    /// Throws std::logic_error when the run has already ended.
    void SetException(std::exception_ptr exception);

    /// Cancelled with the first cancelled run, and for good.
    std::stop_source CancellationTokenSource;

private:
    void DropListeners();

    float m_CurrentProgress = 0;
    bool m_ProgressReported = false;
    TaskSource<bool> m_Run;
    std::optional<std::stop_callback<std::function<void()>>> m_OnCancel;
};

} // namespace tavrin::pelk
