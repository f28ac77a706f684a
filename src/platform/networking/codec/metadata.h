/*
 * Plain records of what identifies a message, kept apart from its payload.
 */
#pragma once

#include "protocol/namespaces.h"

#include <cstdint>
#include <string>

namespace tavrin::pelk {

/// The numbers are those of the wire envelope.
enum class DeliveryMode { AtMostOnce = 0, AtLeaseOnce = 1 };

struct RequestMetadata {
    std::string CorrelationId;
    std::int32_t SequenceNumber = 0;
    std::string ActionName;
};

struct ResponseMetadata {
    std::string CorrelationId;
    // Not owned; the descriptor must outlive this record.
    const proto::Descriptor* PayloadType = nullptr;
};

struct ErrorMetadata {
    std::string CorrelationId;
};

// Used in both directions, but not filled alike: an outgoing one has no PayloadType, and an
// incoming one keeps SequenceNumber at 0.
struct NotificationMetadata {
    std::string CorrelationId;
    std::int32_t SequenceNumber = 0;
    pelk::DeliveryMode DeliveryMode = pelk::DeliveryMode::AtMostOnce;
    std::string ActionName;
    const proto::Descriptor* PayloadType = nullptr;
};

struct AcknowledgeMetadata {
    std::string CorrelationId;
};

} // namespace tavrin::pelk
