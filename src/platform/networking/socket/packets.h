#pragma once

#include "engine/clock.h"
#include "platform/networking/codec/metadata.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tavrin::pelk {

enum class MessageType { Unknown, Response, Notification, Error, Ping };

/// A request frame, ready to be sent any number of times.
struct PackedRequest {
    /// Replaces the request controller's response time-out.
    std::optional<Seconds> Timeout;
    RequestMetadata Metadata;
    std::shared_ptr<const proto::Message> RawData;
    /// The whole envelope.
    std::string Data;
};

template <typename T>
struct ResponseData {
    ResponseMetadata Metadata;
    T Data;
};

/// A request whose reply is a `T`.
template <typename T>
struct RequestData : PackedRequest {
    /// The response to the latest send; nothing before the first.
    tavrin::Task<ResponseData<T>> Task;
};

template <typename TRequest = proto::Empty>
struct RequestConfig {
    std::string ActionName;
    TRequest Data;
    std::optional<Seconds> Timeout;
};

struct NotificationData {
    NotificationMetadata Metadata;
    /// The whole envelope.
    std::string Data;
};

/// A received frame. A ping has neither metadata nor payload.
struct RawPacketData {
    pelk::MessageType MessageType = pelk::MessageType::Unknown;
    std::variant<std::monostate, ResponseMetadata, NotificationMetadata, ErrorMetadata> Metadata;
    std::shared_ptr<const proto::Message> Payload;
    std::vector<RawPacketData> SideEffects;
};

} // namespace tavrin::pelk
