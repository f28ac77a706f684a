#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace tavrin::cindra {

struct BugReporterHelper {
    static constexpr std::array SizeSuffixes{"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

    /// As in "1.5 MB". Throws std::out_of_range for negative `decimalPlaces`.
    static QString BytesToShortString(std::int64_t value, int decimalPlaces = 1, bool integerForBytes = true);
};

} // namespace tavrin::cindra
