#pragma once

#include "platform/core/logging/enrichers.h"

namespace tavrin::pelk {

/// While it lives, events that this thread writes to a logger configured with `FromLogContext` carry its property.
/// Keep it on the stack, and never across a `co_await`.
class LogContext {
public:
    LogContext(std::string name, LogValue value);
    ~LogContext();

    LogContext(const LogContext&) = delete;
    LogContext& operator=(const LogContext&) = delete;

    static void Enrich(LogEvent& event);

private:
    LogProperty m_Property;
    const LogContext* m_Outer;
};

inline LogEnricher FromLogContext() {
    return LogContext::Enrich;
}

} // namespace tavrin::pelk
