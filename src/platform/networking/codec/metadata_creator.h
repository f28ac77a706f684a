#pragma once

#include "platform/networking/codec/metadata.h"

namespace tavrin::pelk {

/// Gives outgoing requests and notifications their identity, and reads that of incoming envelopes.
class IMetadataCreator {
public:
    virtual ~IMetadataCreator() = default;

    virtual RequestMetadata CreateRequestMetadata(const std::string& actionName) = 0;
    virtual NotificationMetadata CreateNotificationMetadata(const std::string& actionName) = 0;
    virtual AcknowledgeMetadata CreateAcknowledgeMetadata() = 0;

    /// These throw for a payload of an unknown type, and for a notification without a correlation id.
    virtual ResponseMetadata UnpackResponseMetadata(const proto::wire::Wire& packet) const = 0;
    virtual ErrorMetadata UnpackErrorMetadata(const proto::wire::Wire& packet) const = 0;
    virtual NotificationMetadata UnpackNotificationMetadata(const proto::wire::Wire& packet) const = 0;
};

/// All instances draw their sequence numbers from one counter in the preferences.
class MetadataCreator final : public IMetadataCreator {
public:
    RequestMetadata CreateRequestMetadata(const std::string& actionName) override;
    NotificationMetadata CreateNotificationMetadata(const std::string& actionName) override;
    AcknowledgeMetadata CreateAcknowledgeMetadata() override;

    ResponseMetadata UnpackResponseMetadata(const proto::wire::Wire& packet) const override;
    ErrorMetadata UnpackErrorMetadata(const proto::wire::Wire& packet) const override;
    NotificationMetadata UnpackNotificationMetadata(const proto::wire::Wire& packet) const override;
};

} // namespace tavrin::pelk
