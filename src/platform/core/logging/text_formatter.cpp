/*
 * Turns an output template into a function that renders events, using the same parser as message
 * templates. The built-in names are tested before the event's properties, so a property called
 * "Level" can't be reached from here.
 */
#include "platform/core/logging/text_formatter.h"

#include "platform/core/logging/message_template.h"

namespace tavrin::pelk {
namespace {

std::string RenderToken(const TemplateToken& token, const LogEvent& event) {
    if (token.Name.empty())
        return std::string(token.Text);
    if (token.Name == "Message") {
        // An "l" anywhere in the format counts, so "lj" works too.
        const bool isLiteral = token.Format.find('l') != std::string_view::npos;
        return RenderMessage(event, isLiteral ? TextQuoting::Literal : TextQuoting::Quoted);
    }
    if (token.Name == "Level")
        return LogValue(event.Level).ToText();
    if (token.Name == "NewLine")
        return "\n";
    // The line break comes with the exception, so an event without one leaves no blank line.
    if (token.Name == "Exception")
        return event.Exception ? event.Exception->FullText() + '\n' : "";
    const auto* value = event.Find(token.Name);
    return value ? value->ToText() : "";
}

} // namespace

TextFormatter OutputTemplateFormatter(std::string outputTemplate) {
    return [outputTemplate = std::move(outputTemplate)](const LogEvent& event) {
        std::string text;
        for (const auto& token : ParseTemplate(outputTemplate))
            text += RenderToken(token, event);
        return text;
    };
}

} // namespace tavrin::pelk
