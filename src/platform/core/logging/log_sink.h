#pragma once

#include "platform/core/logging/log_event.h"

namespace tavrin::pelk {

/// Where log events end up. `Emit` is called on whichever thread logged.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Emit(const LogEvent& event) = 0;
};

} // namespace tavrin::pelk
