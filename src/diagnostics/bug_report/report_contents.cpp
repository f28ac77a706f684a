#include "diagnostics/bug_report/report_contents.h"

#include "engine/app_info.h"
#include "engine/text.h"

#include <boost/describe/enum_to_string.hpp>
#include <nlohmann/json.hpp>

namespace tavrin::cindra::report {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t LongestErrorText = 3500;

/// Counts in single precision, rounding after each step. Each step is exact in double before its rounding, so a
/// compiler that fuses a multiplication and an addition cannot move the start by one.
std::size_t FirstSelected(std::size_t count, int percent) {
    const auto rounded = [](double exact) { return static_cast<double>(static_cast<float>(exact)); };
    const double skippedShare = rounded(rounded(percent * static_cast<double>(-0.01f)) + 1);
    const double skipped = std::max(rounded(skippedShare * static_cast<double>(count)), 0.0);
    return std::min(static_cast<std::size_t>(skipped), count - 1);
}

/// Counts UTF-16 units, as the chat service does, and never keeps half of a surrogate pair.
std::string Shortened(const std::string& text) {
    QString units = ToQString(text);
    if (units.size() <= static_cast<qsizetype>(LongestErrorText))
        return text;
    units.truncate(static_cast<qsizetype>(LongestErrorText));
    if (units.back().isHighSurrogate())
        units.chop(1);
    return units.toStdString() + "...";
}

} // namespace

std::string ConsoleDump(std::span<const ConsoleEntry> entries, const LogSelection& selection) {
    if (!entries.empty())
        entries = entries.subspan(FirstSelected(entries.size(), selection.Percent));

    auto dump = Json::array();
    for (const auto& entry : entries) {
        if (selection.ErrorsOnly && !entry.IsError())
            continue;
        const auto [time, text] = TimedMessage::Parse(entry.Message);
        dump.push_back({boost::describe::enum_to_string(entry.Type, ""), text,
                        entry.IsError() || selection.AllStackTraces ? entry.StackTrace : "",
                        time.isValid() ? time.toSecsSinceEpoch() : 0});
    }
    return ToText(dump);
}

std::string SystemInformation(const SystemReport& sections) {
    Json information;
    information["Build"] = {{"Version", app_info::Version()}, {"Number", BuildNumber()}};
    for (const auto& section : sections) {
        auto& values = information[section.Name] = Json::object();
        for (const auto& entry : section.Entries)
            values[entry.Name] = entry.Value;
    }
    return ToText(information);
}

std::string Announcement(const std::string& reportUrl, std::span<const ConsoleEntry> entries) {
    const auto error = std::find_if(entries.rbegin(), entries.rend(), std::mem_fn(&ConsoleEntry::IsError));
    if (error == entries.rend())
        return reportUrl;
    return reportUrl + "\n\n```" + Shortened(error->Message + "\n\n" + error->StackTrace) + "```";
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tavrin::cindra::report
