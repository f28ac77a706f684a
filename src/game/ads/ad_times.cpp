#include "game/ads/ad_times.h"

#include "engine/text.h"

#include <QLocale>

namespace tavrin::cindra::ad_times {

std::string ToText(const QDateTime& time) {
    return QLocale::c().toString(time, u"MM/dd/yyyy HH:mm:ss").toStdString();
}

bool HasElapsed(Seconds duration, const std::string& since, const QDateTime& now) {
    // Both are read as UTC, so that the machine's own time zone plays no part.
    const QString text = ToQString(since);
    const QDateTime then(QDate::fromString(text.section(' ', 0, 0), u"MM/dd/yyyy"),
                         QTime::fromString(text.section(' ', 1), u"HH:mm:ss"), Qt::UTC);
    if (!then.isValid())
        return true;
    const std::chrono::milliseconds elapsed(then.msecsTo(QDateTime(now.date(), now.time(), Qt::UTC)));
    return elapsed < 0s || elapsed >= duration;
}

} // namespace tavrin::cindra::ad_times
