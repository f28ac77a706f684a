#pragma once

#include <QDateTime>

#include <boost/describe/enum.hpp>

#include <string>

namespace tavrin::cindra {

enum class LogType { Error, Assert, Warning, Log, Exception };
BOOST_DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

struct ConsoleEntry {
    bool IsError() const { return Type == LogType::Error || Type == LogType::Exception; }

    LogType Type = LogType::Log;
    std::string Message;
    std::string StackTrace;
};

/// A message taken apart at its time prefix, as in "15.03.2027 12:00:00 | text".
struct TimedMessage {
    static constexpr char TimeFormat[] = "dd.MM.yyyy HH:mm:ss";

    static TimedMessage Parse(const std::string& message);

    QDateTime Time; ///< The prefix read as UTC. Invalid without a prefix, and the text is then the whole message.
    std::string Text;
};

} // namespace tavrin::cindra
