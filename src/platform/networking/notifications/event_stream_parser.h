#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <optional>
#include <string>
#include <vector>

namespace tavrin::pelk {

struct EventSourceMessageEvent {
    std::string Event;
    std::string Message;

    bool operator==(const EventSourceMessageEvent&) const = default;
};

/// Turns the body of a server-sent-events response into events, however the network cuts it up.
class EventStreamParser {
public:
    /// Returns the events that these bytes complete. An event without a type is dropped. Raises std::length_error
    /// when a line or the data of an event grows beyond a million characters.
    std::vector<EventSourceMessageEvent> Feed(QByteArrayView bytes);

private:
    QString Decode(QByteArrayView bytes);
    std::optional<EventSourceMessageEvent> ReadLine(const QString& line);

    /// The first bytes, held back until they show whether there is a byte-order mark.
    QByteArray m_Preamble;
    std::optional<QStringDecoder> m_Decoder;
    QString m_Line;
    bool m_FollowsCarriageReturn = false;
    QString m_EventType;
    QString m_Data;
};

} // namespace tavrin::pelk
