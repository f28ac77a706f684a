#pragma once

#include "platform/core/logging/log_event.h"

namespace tavrin::pelk {

struct EventIdHash {
    /// Jenkins's one-at-a-time hash of the template's UTF-16 code units: the same for all events of one kind.
    static std::uint32_t Compute(std::string_view messageTemplate);
};

struct RenderedCompactJsonFormatter {
    /// Appends the event as one JSON object in the layout that the log service reads.
    static void Format(const LogEvent& event, std::string& output);
};

} // namespace tavrin::pelk
