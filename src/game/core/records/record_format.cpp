/*
 * Converts field values to and from the text in which records are stored. The number parsers share
 * one template, and a Parse that returns false leaves its target untouched. SplitLines cuts a
 * stored text into the lines that records load.
 */
#include "game/core/records/record_format.h"

#include <QDateTime>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavrin::cindra::record_format {
namespace {

constexpr std::int64_t TicksPerMillisecond = 10'000;
// From the start of year 1, where ticks begin, to the start of 1970.
constexpr std::int64_t MillisecondsBeforeUnixEpoch = 62'135'596'800'000;
constexpr std::int64_t TicksAtEndOfYear9999 = 3'155'378'975'999'999'999;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    text = Trim(text);
    // `from_chars` rejects a leading plus, so "+5" loses it; "+-5" keeps it and still fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "12x" fails; "inf" and "nan" parse as floats but are
    // refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

} // namespace

std::string ToText(int value) {
    return fmt::to_string(value);
}

std::string ToText(std::int64_t value) {
    return fmt::to_string(value);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(float value) {
    // Seven significant digits: 0.1 becomes "0.1", and 12345678 becomes "1.234568E+07".
    return fmt::format("{:.7G}", value);
}

std::string ToText(std::string value) {
    // A line break inside a value would make SplitLines cut it in two.
    std::ranges::replace(value, '\r', ' ');
    std::ranges::replace(value, '\n', ' ');
    return value;
}

std::string ToText(const QDateTime& value) {
    // The Unix epoch itself, 0 ms, becomes 621355968000000000.
    return fmt::to_string((value.toMSecsSinceEpoch() + MillisecondsBeforeUnixEpoch) * TicksPerMillisecond);
}

bool Parse(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, std::int64_t& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, bool& value) {
    const bool isTrue = IsWord(text, "True");
    if (!isTrue && !IsWord(text, "False"))
        return false;
    value = isTrue;
    return true;
}

bool Parse(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Parse(std::string_view text, QDateTime& value) {
    std::int64_t ticks = 0;
    // An unreadable or out-of-range date becomes tick 0, the start of year 1, and still counts as
    // read.
    if (!ParseNumber(text, ticks) || ticks < 0 || ticks > TicksAtEndOfYear9999)
        ticks = 0;
    value = QDateTime::fromMSecsSinceEpoch(ticks / TicksPerMillisecond - MillisecondsBeforeUnixEpoch, Qt::UTC);
    return true;
}

bool IsWord(std::string_view text, std::string_view word) {
    text = Trim(text);
    // Ignores case and surrounding blanks, so " true " matches "True", but "Tru" does not.
    return qstrnicmp(text.data(), std::ssize(text), word.data(), std::ssize(word)) == 0;
}

void ReportBadValue(std::string_view record, std::string_view field) {
    std::puts(fmt::format("The stored value of {}.{} cannot be read and is skipped", record, field).c_str());
}

std::vector<std::string> SplitLines(std::string_view text) {
    // A UTF-8 byte order mark would otherwise become part of the first field's name.
    if (constexpr std::string_view mark = "\xEF\xBB\xBF"; text.starts_with(mark))
        text.remove_prefix(mark.size());

    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further break the line ends at the text's end, and `start` then passes it and
        // stops the loop.
        const auto end = std::min(text.find_first_of("\r\n", start), text.size());
        // Skips empty lines, including the gap inside "\r\n": "a\r\n\nb" gives "a" and "b".
        if (end > start)
            lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace tavrin::cindra::record_format
