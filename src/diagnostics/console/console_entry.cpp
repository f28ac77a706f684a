#include "diagnostics/console/console_entry.h"

#include "engine/text.h"

namespace tavrin::cindra {

TimedMessage TimedMessage::Parse(const std::string& message) {
    const auto bar = message.find('|');
    if (bar == std::string::npos || bar < 3)
        return {{}, message};

    // With the zone in the text, an hour that local time skips is still read.
    const QString prefix = ToQString(message.substr(0, bar - 1)).simplified().remove(' ');
    const auto time = QDateTime::fromString(prefix + "Z", QString(TimeFormat).remove(' ') + "t");
    if (!time.isValid())
        return {{}, message};
    return {time, ToQString(message.substr(bar + 1)).trimmed().toStdString()};
}

} // namespace tavrin::cindra
