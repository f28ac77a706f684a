/*
 * Keeps a chain of properties for each thread, linked through the LogContext objects themselves.
 * Construction makes an object the head and destruction restores the outer one, so objects must be
 * destroyed in reverse order.
 */
#include "platform/core/logging/log_context.h"

#include <utility>

namespace tavrin::pelk {
namespace {

thread_local const LogContext* innermost = nullptr;

} // namespace

LogContext::LogContext(std::string name, LogValue value)
    : m_Property{std::move(name), std::move(value)}, m_Outer(std::exchange(innermost, this)) {}

LogContext::~LogContext() {
    innermost = m_Outer;
}

// Walks from the innermost outwards, so an inner property hides an outer one of the same name.
void LogContext::Enrich(LogEvent& event) {
    for (const auto* context = innermost; context; context = context->m_Outer)
        event.AddPropertyIfAbsent(context->m_Property.Name, context->m_Property.Value);
}

} // namespace tavrin::pelk
