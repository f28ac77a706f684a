/*
 * Captures exceptions as text, and finds and adds the properties of an event. The two
 * LoggedException constructors call each other to follow a chain of nested exceptions.
 */
#include "platform/core/logging/log_event.h"

#include "platform/core/logging/type_name.h"

#include <algorithm>

namespace tavrin::pelk {

LoggedException::LoggedException(const std::exception& exception)
    : TypeName(FullTypeName(typeid(exception))), Message(exception.what()) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&exception);
    // Each level appends the full text of the next, so A around B around C reads as A, caused by
    // B, caused by C. The recursion ends where nothing is nested.
    if (nested && nested->nested_ptr())
        Causes = "\ncaused by " + LoggedException(nested->nested_ptr()).FullText();
}

// An exception_ptr can only be examined by rethrowing it. A null one keeps the type name set here
// and an empty message.
LoggedException::LoggedException(const std::exception_ptr& exception) : TypeName("unknown exception") {
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& thrown) {
        *this = LoggedException(thrown);
    } catch (...) {
        Message = "not derived from std::exception";
    }
}

const LogValue* LogEvent::Find(std::string_view name) const {
    const auto found = std::ranges::find(Properties, name, &LogProperty::Name);
    return found == Properties.end() ? nullptr : &found->Value;
}

void LogEvent::AddPropertyIfAbsent(std::string_view name, const LogValue& value) {
    if (!Find(name))
        Properties.push_back({std::string(name), value});
}

} // namespace tavrin::pelk
