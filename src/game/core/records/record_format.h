#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QDateTime;

/// The lines of a record file, made from and applied to the fields that a record describes.
namespace tavrin::cindra::record_format {

std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(bool value);
std::string ToText(float value);
/// Line breaks become blanks: a text from outside must not be able to forge the lines of other fields.
std::string ToText(std::string value);
/// In ticks of 100 nanoseconds since 0001-01-01.
std::string ToText(const QDateTime& value);

template <class Enum>
requires std::is_enum_v<Enum> std::string ToText(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : ToText(static_cast<int>(value));
}

// Each leaves `value` alone and answers false when the text does not convert.
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, std::int64_t& value);
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, std::string& value);
/// Never fails: what is no tick count reads as the earliest date.
bool Parse(std::string_view text, QDateTime& value);

/// Whether the text is that word, in any letter case and with any blanks around it.
bool IsWord(std::string_view text, std::string_view word);

template <class Enum>
requires std::is_enum_v<Enum>
bool Parse(std::string_view text, Enum& value) {
    int number = 0;
    bool found = Parse(text, number);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (IsWord(text, enumerator.name)) {
            number = static_cast<int>(enumerator.value);
            found = true;
        }
    });
    if (found)
        value = static_cast<Enum>(number);
    return found;
}

void ReportBadValue(std::string_view record, std::string_view field);

/// The lines of a record file. Blank lines are left out, and so is the byte-order mark that an editor may have added.
std::vector<std::string> SplitLines(std::string_view text);

template <class Record>
using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;

/// A line for each field but the last `Unwritten` ones.
template <std::size_t Unwritten = 0, class Record>
std::vector<std::string> SaveFields(const Record& record) {
    using namespace boost::mp11;
    std::vector<std::string> lines;
    mp_for_each<mp_take_c<Fields<Record>, mp_size<Fields<Record>>::value - Unwritten>>(
        [&](auto field) { lines.push_back(field.name + (',' + ToText(record.*field.pointer))); });
    return lines;
}

enum class ValueEnd { NextComma, EndOfLine };

template <class Record>
void LoadField(Record& record, std::string_view line, ValueEnd end = ValueEnd::NextComma) {
    const auto comma = line.find(',');
    if (comma == std::string_view::npos)
        return;
    const auto name = line.substr(0, comma);
    const auto rest = line.substr(comma + 1);
    const auto text = end == ValueEnd::NextComma ? rest.substr(0, rest.find(',')) : rest;

    boost::mp11::mp_for_each<Fields<Record>>([&](auto field) {
        if (name != field.name)
            return;
        if constexpr (requires { Parse(text, record.*field.pointer); }) {
            if (Parse(text, record.*field.pointer))
                return;
        }
        ReportBadValue(record.Name(), name);
    });
}

template <class Record>
void LoadFields(Record& record, std::span<const std::string> lines, ValueEnd end = ValueEnd::NextComma) {
    for (const auto& line : lines)
        LoadField(record, line, end);
}

} // namespace tavrin::cindra::record_format
