#pragma once

#include "diagnostics/console/console_entry.h"
#include "diagnostics/console/system_report.h"

#include <nlohmann/json_fwd.hpp>

#include <span>

namespace tavrin::cindra::report {

struct LogSelection {
    int Percent = 100; ///< The newest share of the entries. The last one is always in it.
    bool ErrorsOnly = false;
    bool AllStackTraces = true; ///< Errors keep theirs in any case.
};

/// JSON text: [type, message, stack trace, time] for each selected entry, oldest first.
std::string ConsoleDump(std::span<const ConsoleEntry> entries, const LogSelection& selection);

/// JSON text: the build, then the sections.
std::string SystemInformation(const SystemReport& sections);

/// The chat message: the link, and the newest error as a code block.
std::string Announcement(const std::string& reportUrl, std::span<const ConsoleEntry> entries);

/// Bytes that are not UTF-8, which a log may hold, are replaced.
std::string ToText(const nlohmann::ordered_json& json);

} // namespace tavrin::cindra::report
