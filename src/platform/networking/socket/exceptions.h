#pragma once

#include "platform/networking/socket/packets.h"

#include <stdexcept>

namespace tavrin::pelk {

/// The bytes of a frame are no envelope.
struct UnpackPacketException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An envelope arrived, but its content cannot be read.
struct UnpackMessageException : std::runtime_error {
    UnpackMessageException(const std::string& message, pelk::MessageType messageType, std::string correlationId)
        : std::runtime_error(message), MessageType(messageType), CorrelationId(std::move(correlationId)) {}

    pelk::MessageType MessageType;
    std::string CorrelationId;
};

/// The server answered a request with an error, or with something other than the expected reply.
struct ProtocolException : std::runtime_error {
    explicit ProtocolException(std::string_view message, std::shared_ptr<const proto::Message> rawData = nullptr);

    /// The server's `wire::Error`, if it sent one.
    std::shared_ptr<const proto::Message> RawData;
};

struct NetworkConnectionException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// No response came in time, or the connection ended first.
struct TimeoutException : std::runtime_error {
    TimeoutException() : std::runtime_error("No response arrived in time") {}
};

} // namespace tavrin::pelk
