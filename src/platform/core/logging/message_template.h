#pragma once

#include "platform/core/logging/log_event.h"

#include <span>

namespace tavrin::pelk {

/// A stretch of a template: plain text, or a placeholder such as "{Name}", "{@Name}", "{0}" or "{Name:format}".
struct TemplateToken {
    /// For a placeholder, the whole of it as written.
    std::string_view Text;
    /// Empty for plain text.
    std::string_view Name;
    std::string_view Format;
};

/// The tokens point into `text`. A doubled brace is one plain brace, and a malformed placeholder is plain text.
std::vector<TemplateToken> ParseTemplate(std::string_view text);

/// Names the values after the placeholders: by number when all of them are numbers, otherwise from left to right.
std::vector<LogProperty> BindProperties(std::string_view messageTemplate, std::span<const LogValue> values);

enum class TextQuoting { Quoted, Literal };

/// The event's message with its values filled in. A placeholder without a value stays as written.
std::string RenderMessage(const LogEvent& event, TextQuoting quoting);

} // namespace tavrin::pelk
