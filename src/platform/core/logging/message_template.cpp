/*
 * Splits message templates into text and placeholders, names the logged values after the
 * placeholders, and later puts the values back into the text. BindProperties and RenderMessage
 * both go through ParseTemplate, so they agree on what counts as a placeholder. The tokens are
 * views, so the template must outlive them.
 */
#include "platform/core/logging/message_template.h"

#include <algorithm>
#include <charconv>

namespace tavrin::pelk {
namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

std::optional<TemplateToken> ReadPlaceholder(std::string_view text) {
    // The search stops at either kind of brace: "{a{b}" fails here at the second "{", so "{a"
    // becomes text and "{b}" is then read as a placeholder.
    const auto end = text.find_first_of("{}", 1);
    if (!text.starts_with('{') || end == std::string_view::npos || text[end] != '}')
        return std::nullopt;

    auto inner = text.substr(1, end - 1);
    if (inner.starts_with('@') || inner.starts_with('$'))
        inner.remove_prefix(1);
    const auto name = inner.substr(0, inner.find(':'));
    if (name.empty() || !std::ranges::all_of(name, IsNameCharacter))
        return std::nullopt;
    // "{Count:000}" gives the name "Count" and the format "000". Without a colon the start is
    // capped at the end of the text, since substr throws beyond it.
    return TemplateToken{text.substr(0, end + 1), name, inner.substr(std::min(name.size() + 1, inner.size()))};
}

std::optional<std::size_t> Position(const TemplateToken& placeholder) {
    std::size_t position = 0;
    const auto* last = placeholder.Name.data() + placeholder.Name.size();
    const auto [end, error] = std::from_chars(placeholder.Name.data(), last, position);
    // The number must fill the whole name: "0" is a position, while "0a" or a number too large for
    // size_t is not.
    return error == std::errc{} && end == last ? std::optional(position) : std::nullopt;
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::vector<TemplateToken> ParseTemplate(std::string_view text) {
    std::vector<TemplateToken> tokens;
    while (!text.empty()) {
        if (text.starts_with("{{") || text.starts_with("}}")) {
            tokens.push_back({text.substr(0, 1)});
            text.remove_prefix(2);
            continue;
        }
        // The search for the next brace starts at 1, so a token holds at least one character and
        // the loop always advances, even on a lone "}".
        tokens.push_back(ReadPlaceholder(text).value_or(TemplateToken{text.substr(0, text.find_first_of("{}", 1))}));
        text.remove_prefix(tokens.back().Text.size());
    }
    return tokens;
}

std::vector<LogProperty> BindProperties(std::string_view messageTemplate, std::span<const LogValue> values) {
    auto placeholders = ParseTemplate(messageTemplate);
    std::erase_if(placeholders, [](const auto& token) { return token.Name.empty(); });
    // One named placeholder is enough to switch to left-to-right order: "{1} {Name}" takes the
    // first value for "1" and the second for "Name".
    const bool isPositional = std::ranges::all_of(placeholders, [](const auto& token) { return !!Position(token); });

    std::vector<LogProperty> properties;
    for (std::size_t i = 0; i < placeholders.size(); ++i) {
        const auto name = placeholders[i].Name;
        const auto index = isPositional ? *Position(placeholders[i]) : i;
        // The first use of a name wins, but in left-to-right order a repeat still uses up its
        // value: "{A} {A}" with 1 and 2 keeps only A = 1. Surplus values are dropped.
        if (index < values.size() && std::ranges::find(properties, name, &LogProperty::Name) == properties.end())
            properties.push_back({std::string(name), values[index]});
    }
    return properties;
}

std::string RenderMessage(const LogEvent& event, TextQuoting quoting) {
    if (!event.HasValues)
        return event.MessageTemplate;

    std::string message;
    for (const auto& token : ParseTemplate(event.MessageTemplate)) {
        const auto* value = token.Name.empty() ? nullptr : event.Find(token.Name);
        if (!value)
            message += token.Text;
        else if (value->IsText() && quoting == TextQuoting::Quoted && token.Format != "l")
            message += Quote(value->ToText());
        else
            message += value->ToText();
    }
    return message;
}

} // namespace tavrin::pelk
