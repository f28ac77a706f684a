/*
 * Converts protobuf messages to and from bytes, JSON text and time points. Failures become
 * exceptions: ParseError for input, std::invalid_argument for content that cannot be converted.
 * Equals compares the bytes from ToByteArray, so both rest on the same deterministic encoding.
 */
#include "protocol/messages.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/timestamp.pb.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/time_util.h>

#include <utility>

namespace tavrin::proto {

namespace pb = google::protobuf;
using pb::util::TimeUtil;

void detail::ReadBytes(std::string_view bytes, Message& message) {
    // Protobuf takes the size as an int, so longer data is refused before the cast could cut it.
    if (!std::in_range<int>(bytes.size()) || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw ParseError(fmt::format("The data is not a valid {}", message.GetTypeName()));
}

void detail::ReadJson(std::string_view text, Message& message) {
    // The runtime's reason quotes the text, which may hold a credential.
    if (!pb::util::JsonStringToMessage({text.data(), text.size()}, &message).ok())
        throw ParseError(fmt::format("The text is not a valid {}", message.GetTypeName()));
}

std::unique_ptr<Message> ParseFrom(const Descriptor& type, std::string_view bytes) {
    // The type must belong to a schema compiled into the program, as the generated factory has no
    // prototype for others.
    std::unique_ptr<Message> message(pb::MessageFactory::generated_factory()->GetPrototype(&type)->New());
    detail::ReadBytes(bytes, *message);
    return message;
}

std::string ToByteArray(const Message& message) {
    // ByteSizeLong also caches the sizes that SerializeWithCachedSizes relies on, so it must run
    // first, with no change to the message in between.
    std::string bytes(message.ByteSizeLong(), '\0');
    pb::io::ArrayOutputStream buffer(bytes.data(), static_cast<int>(bytes.size()));
    pb::io::CodedOutputStream output(&buffer);
    output.SetSerializationDeterministic(true);
    message.SerializeWithCachedSizes(&output);
    // Writes out what the stream may still be buffering, before the bytes are returned.
    output.Trim();
    return bytes;
}

std::string ToString(const Message& message) {
    std::string text;
    if (const auto status = pb::util::MessageToJsonString(message, &text); !status.ok())
        throw std::invalid_argument(
            fmt::format("This {} has no text form: {}", message.GetTypeName(), status.ToString()));
    return text;
}

std::unique_ptr<Message> Clone(const Message& message) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

bool Equals(const Message& left, const Message& right) {
    // Different types can encode to the same bytes, as two empty messages do, so the descriptors
    // are compared first.
    return left.GetDescriptor() == right.GetDescriptor() && ToByteArray(left) == ToByteArray(right);
}

std::string GetTypeName(std::string_view typeUrl) {
    const auto slash = typeUrl.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(typeUrl.substr(slash + 1));
}

TimePoint ToTimePoint(const Timestamp& timestamp) {
    using namespace std::chrono;
    const nanoseconds fraction(timestamp.nanos());
    if (timestamp.seconds() < TimeUtil::kTimestampMinSeconds || timestamp.seconds() > TimeUtil::kTimestampMaxSeconds ||
        fraction < 0s || fraction >= 1s)
        throw std::invalid_argument("The timestamp is out of range");
    // Nanoseconds count forward even before 1970: -1 s with 999,999,999 ns gives -1000 + 999 = -1
    // ms.
    return TimePoint(seconds(timestamp.seconds()) + floor<milliseconds>(fraction));
}

Timestamp ToTimestamp(TimePoint time) {
    return TimeUtil::MillisecondsToTimestamp(time.time_since_epoch().count());
}

} // namespace tavrin::proto
