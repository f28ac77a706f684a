#pragma once

#include "platform/core/logging/log_event.h"

#include <functional>

namespace tavrin::pelk {

using TextFormatter = std::function<std::string(const LogEvent&)>;

/// Renders events through a template of property names and of "{Message}", "{Level}", "{NewLine}" and "{Exception}".
/// The format "l" on the message leaves texts unquoted; a property that the event lacks renders as nothing.
TextFormatter OutputTemplateFormatter(std::string outputTemplate);

} // namespace tavrin::pelk
