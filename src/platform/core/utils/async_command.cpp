/*
 * Ties work started by `Execute` to a task. The derived class ends the run, which first drops the
 * progress listeners and then finishes the task.
 */
#include "platform/core/utils/async_command.h"

namespace tavrin::pelk {

Task<bool> AsyncCommand::RunAsync(std::stop_token cancellationToken) {
    m_Run = {};
    auto run = m_Run.GetTask();
    // Replacing the callback detaches the previous run's token. A token that is already cancelled
    // runs the callback right here, before `Execute`.
    m_OnCancel.emplace(std::move(cancellationToken), [this] {
        m_Run.GetTask().Stop();
        CancellationTokenSource.request_stop();
    });
    Execute();
    return run;
}

void AsyncCommand::UpdateProgress(float progress) {
    if (progress >= 1)
        m_ProgressReported = true;
    m_CurrentProgress = progress;
    emit ProgressChanged(progress);
}

// The task ends last and through a copy, because its waiter may destroy the command.
void AsyncCommand::Complete() {
    // Listeners get a final 1 only if the work has not reported it itself.
    if (!m_ProgressReported)
        UpdateProgress(1);
    DropListeners();
    TaskSource(m_Run).SetResult(true);
}

void AsyncCommand::SetException(std::exception_ptr exception) {
    if (m_Run.IsDone())
        throw std::logic_error("The command has already ended");
    DropListeners();
    TaskSource(m_Run).SetException(std::move(exception));
}

void AsyncCommand::DropListeners() {
    // The null receiver and method match every connection of this one signal.
    disconnect(this, &IAsyncCommand::ProgressChanged, nullptr, nullptr);
}

} // namespace tavrin::pelk
