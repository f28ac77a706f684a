#pragma once

#include "engine/task.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {

/// Turns what a request throws into a failed result, so that the screen that waits for it comes back to life.
template <class Result>
Task<Result> ResultOf(Task<Result> request) {
    try {
        co_return co_await request;
    } catch (const std::exception& error) {
        pelk::LogManager::ForChannel("Privacy").Error(error, "An account-deletion request failed");
        co_return Result::FromError(error.what());
    }
}

} // namespace tavrin::cindra
