/*
 * Decodes a byte stream into lines and gathers the lines into events. Text, line and event state
 * stay in members between calls, so a chunk may end anywhere, even inside a character. An empty
 * line completes an event.
 */
#include "platform/networking/notifications/event_stream_parser.h"

#include <stdexcept>
#include <utility>

namespace tavrin::pelk {
namespace {

// A server that never ends a line or an event would otherwise fill the memory.
constexpr qsizetype LongestEvent = 1'000'000;

void RequireShort(const QString& text) {
    if (text.size() > LongestEvent)
        throw std::length_error("An event of the stream is longer than a million characters");
}

} // namespace

std::vector<EventSourceMessageEvent> EventStreamParser::Feed(QByteArrayView bytes) {
    std::vector<EventSourceMessageEvent> events;
    for (const QChar character : Decode(bytes)) {
        // Makes "\r\n" one line end, even when split between two chunks. Otherwise the "\n" would
        // read as an empty line and end the event early.
        const bool followsCarriageReturn = std::exchange(m_FollowsCarriageReturn, character == '\r');
        if (character == '\n' && followsCarriageReturn)
            continue;
        if (character != '\n' && character != '\r') {
            m_Line += character;
            RequireShort(m_Line);
        } else if (auto event = ReadLine(std::exchange(m_Line, {})))
            events.push_back(std::move(*event));
    }
    return events;
}

QString EventStreamParser::Decode(QByteArrayView bytes) {
    if (m_Decoder)
        return m_Decoder->decode(bytes);

    constexpr int longestByteOrderMark = 4;
    // With chunks of 3 and 2 bytes, the first returns nothing and the second decodes all 5.
    if (m_Preamble.append(bytes).size() < longestByteOrderMark)
        return {};
    m_Decoder.emplace(QStringConverter::encodingForData(m_Preamble).value_or(QStringConverter::Utf8));
    return m_Decoder->decode(m_Preamble);
}

std::optional<EventSourceMessageEvent> EventStreamParser::ReadLine(const QString& line) {
    if (line.isEmpty()) {
        // Both are cleared even when the event is dropped, so its data cannot leak into the next.
        const QString type = std::exchange(m_EventType, {});
        const QString data = std::exchange(m_Data, {});
        if (type.isEmpty())
            return std::nullopt;
        return EventSourceMessageEvent{type.toStdString(), data.trimmed().toStdString()};
    }

    // A comment reads as a field without a name.
    const QString field = line.section(':', 0, 0);
    // Without a colon the value is empty, as the position lies past the end.
    const QString value = line.mid(field.size() + 1).trimmed();
    if (field == "event")
        m_EventType = value;
    else if (field == "data")
        RequireShort(m_Data += value + '\n');
    return std::nullopt;
}

} // namespace tavrin::pelk
