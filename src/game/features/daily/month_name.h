#pragma once

#include <QDate>
#include <QLocale>

namespace tavrin::cindra {

inline QString CastToCamelCase(const QString& text) {
    return text.left(1).toUpper() + text.mid(1).toLower();
}

/// In English, whatever the device's language.
inline QString MonthNameOf(QDate date) {
    return CastToCamelCase(QLocale::c().monthName(date.month()));
}

} // namespace tavrin::cindra
