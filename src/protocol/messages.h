#pragma once

#include "protocol/namespaces.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrin::proto {

/// Bytes or JSON text that are not a valid form of the expected message.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
void ReadBytes(std::string_view bytes, Message& message);
void ReadJson(std::string_view text, Message& message);
} // namespace detail

/// Decodes a message, or throws ParseError.
template <typename T>
T ParseFrom(std::string_view bytes) {
    T message;
    detail::ReadBytes(bytes, message);
    return message;
}

/// Decodes a message whose class is only known at run time, or throws ParseError.
std::unique_ptr<Message> ParseFrom(const Descriptor& type, std::string_view bytes);

/// Reads the text form, or throws ParseError. A member that names no field is an error.
template <typename T>
T ParseJson(std::string_view text) {
    T message;
    detail::ReadJson(text, message);
    return message;
}

/// The binary form. Equal messages give equal bytes, whatever the order in which their maps were filled.
std::string ToByteArray(const Message& message);

/// The one-line JSON form, credentials included: logs take ToLogString instead.
/// Throws std::invalid_argument for content that has none, such as a timestamp beyond the year 9999.
std::string ToString(const Message& message);

/// The text form with access and push tokens and the install key blanked at any depth. It never fails.
std::string ToLogString(const Message& message);

/// A deep copy of a message whose class is only known at run time.
std::unique_ptr<Message> Clone(const Message& message);

/// Value equality, unrecognised fields included; floats compare by their bits.
bool Equals(const Message& left, const Message& right);

/// The message name in the type URL of an Any: the text after the last '/', or empty without one.
std::string GetTypeName(std::string_view typeUrl);

using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

/// Throws std::invalid_argument for a timestamp outside the years 1 to 9999.
TimePoint ToTimePoint(const Timestamp& timestamp);
Timestamp ToTimestamp(TimePoint time);

} // namespace tavrin::proto
