/*
 * Writes an event as one JSON object, with the fixed members first and the properties after them.
 * The message has its values filled in, while the id comes from the bare template, so events that
 * differ only in their values share an id. Text is appended to the caller's string, which lets a
 * whole batch grow in one buffer.
 */
#include "platform/core/remote_log/rendered_compact_json_formatter.h"

#include "engine/text.h"
#include "platform/core/logging/message_template.h"

#include <fmt/chrono.h>

namespace tavrin::pelk {
namespace {

std::string DateText(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    // Counts steps of 100 ns, seven digits in all: half a second gives 5000000. Rounding the
    // seconds down keeps this from going negative before 1970.
    const auto ticks = std::chrono::nanoseconds(time - seconds).count() / 100;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)),
                       ticks);
}

std::string MemberName(std::string name) {
    if (name.starts_with('@'))
        name.insert(name.begin(), '@');
    if (name == SourceContextProperty)
        return "logger.source_context";
    // Each pair of underscores becomes a dot: "http__status" turns into "http.status", and "a___b"
    // into "a._b".
    for (auto pair = name.find("__"); pair != std::string::npos; pair = name.find("__", pair))
        name.replace(pair, 2, 1, '.');
    return name;
}

} // namespace

std::uint32_t EventIdHash::Compute(std::string_view messageTemplate) {
    std::uint32_t hash = 0;
    // The sums wrap at 32 bits, which the hash relies on.
    for (const QChar unit : ToQString(messageTemplate)) {
        hash += unit.unicode();
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    return hash + (hash << 15);
}

void RenderedCompactJsonFormatter::Format(const LogEvent& event, std::string& output) {
    // Starts with a comma, so the date has to be written before the first call.
    const auto add = [&output](std::string_view name, const LogValue& value) {
        fmt::format_to(std::back_inserter(output), ",{}:{}", JsonString(name), value.ToJson());
    };

    output += R"({"date":)" + JsonString(DateText(event.Timestamp));
    add("message", RenderMessage(event, TextQuoting::Quoted));
    add("id", fmt::format("{:08x}", EventIdHash::Compute(event.MessageTemplate)));
    // A missing status stands for Information.
    if (event.Level != LogLevel::Information)
        add("status", event.Level);
    if (event.Exception) {
        add("error.message", event.Exception->Summary());
        add("error.stack", event.Exception->FullText());
    }
    for (const auto& [name, value] : event.Properties)
        add(MemberName(name), value);
    output += '}';
}

} // namespace tavrin::pelk
