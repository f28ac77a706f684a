#pragma once

#include "engine/task.h"
#include "platform/core/logging/engine_log_handler.h"

namespace tavrin::pelk {

/// While it lives, an exception that ends a task nobody awaits is logged on the channel "Engine".
class UnhandledExceptionLog {
public:
    UnhandledExceptionLog() {
        SetUnhandledExceptionHandler([](const std::exception_ptr& error) { EngineLogHandler().LogException(error); });
    }
    ~UnhandledExceptionLog() { SetUnhandledExceptionHandler(nullptr); }

    UnhandledExceptionLog(const UnhandledExceptionLog&) = delete;
    UnhandledExceptionLog& operator=(const UnhandledExceptionLog&) = delete;
};

} // namespace tavrin::pelk
