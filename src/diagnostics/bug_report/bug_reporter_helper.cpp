/*
 * Formats byte counts as short texts with a unit, using the system locale's number format above
 * 999 bytes.
 */
#include "diagnostics/bug_report/bug_reporter_helper.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace tavrin::cindra {
namespace {

QString ShortSize(double amount, int decimalPlaces, bool integerForBytes) {
    if (integerForBytes && amount <= 999)
        return QString::number(amount) + " bytes";

    std::size_t unit = 0;
    // The unit changes where rounding would show 1000, not at 1024. With one decimal the limit is
    // 999.95, so 1000 bytes become 0.977 and read "1.0 KB" in an English locale.
    const double roundsToThousand = 1000 - 0.5 * std::pow(10, -decimalPlaces);
    for (; amount >= roundsToThousand; amount /= 1024)
        ++unit;
    return QLocale().toString(amount, 'f', decimalPlaces) + ' ' + BugReporterHelper::SizeSuffixes.at(unit);
}

} // namespace

QString BugReporterHelper::BytesToShortString(std::int64_t value, int decimalPlaces, bool integerForBytes) {
    if (decimalPlaces < 0)
        throw std::out_of_range("decimalPlaces");
    const auto bytes = static_cast<double>(value);
    return value < 0 ? '-' + ShortSize(-bytes, 1, true) : ShortSize(bytes, decimalPlaces, integerForBytes);
}

} // namespace tavrin::cindra
