#pragma once

#include "engine/wait.h"

namespace tavrin::cindra {

/// Follows an operation of the engine, such as a scene load, frame by frame and whatever its outcome.
struct AsyncOperationAwaiter {
    bool IsCompleted() const { return Operation.IsDone(); }

    /// Runs `action` at once, or in the first frame after the operation is done. Keep the task or await it.
    Task<> GetValue(std::function<void()> action) const { return OnCompleted(Operation, std::move(action)); }

    Task<> Operation;

private:
    static Task<> OnCompleted(Task<> operation, std::function<void()> action) {
        while (!operation.IsDone())
            co_await NextFrame();
        action();
    }
};

} // namespace tavrin::cindra
