/*
 * Declares the codec between protobuf messages and socket frames, as an interface and its one
 * implementation here. Packing a request, notification or acknowledgement asks the metadata
 * creator for metadata and is therefore not const, while unpacking and the pong leave the
 * controller unchanged. Results own their bytes and payloads, except for the pong, which is lent
 * by reference.
 */
#pragma once

#include "platform/networking/codec/serializer.h"
#include "platform/networking/socket/packets.h"

#include <google/protobuf/empty.pb.h>

namespace tavrin::pelk {

class IMetadataCreator;

/// Packs outgoing frames and unpacks received ones, one `Wire` envelope each.
class IPacketController {
public:
    virtual ~IPacketController() = default;

    virtual PackedRequest PackRequest(const std::string& actionName, const proto::Message& data) = 0;
    virtual NotificationData PackNotification(const std::string& actionName, const proto::Message& data,
                                              DeliveryMode deliveryMode) = 0;
    virtual std::string PackAcknowledge(const std::string& correlationId) = 0;
    // The reference points into the controller and is valid only as long as the controller is.
    virtual const std::string& PackPong() const = 0;

    /// Throws UnpackPacketException or UnpackMessageException.
    virtual RawPacketData UnpackPacket(std::string_view bytes) const = 0;

    // A request without data carries an `Empty`, which is also how the client recognises that
    // there is nothing to log.
    PackedRequest PackRequest(const std::string& actionName) { return PackRequest(actionName, proto::Empty()); }
    NotificationData PackNotification(const std::string& actionName, DeliveryMode deliveryMode) {
        return PackNotification(actionName, proto::Empty(), deliveryMode);
    }
};

class PacketController final : public IPacketController {
public:
    // Keeps a reference to the creator, which must outlive this object.
    explicit PacketController(IMetadataCreator& metadataCreator);

    using IPacketController::PackNotification;
    using IPacketController::PackRequest;

    PackedRequest PackRequest(const std::string& actionName, const proto::Message& data) override;
    NotificationData PackNotification(const std::string& actionName, const proto::Message& data,
                                      DeliveryMode deliveryMode) override;
    std::string PackAcknowledge(const std::string& correlationId) override;
    const std::string& PackPong() const override { return m_PongBytes; }
    RawPacketData UnpackPacket(std::string_view bytes) const override;

private:
    // Throws UnpackPacketException when the bytes are no envelope.
    proto::wire::Wire ParseEnvelope(std::string_view bytes) const;
    // Throws plain exceptions, which `UnpackPacket` wraps together with the envelope's correlation
    // id.
    RawPacketData UnpackMessage(const proto::wire::Wire& envelope) const;
    RawPacketData UnpackResponse(const proto::wire::Wire& envelope) const;
    RawPacketData UnpackNotification(const NotificationMetadata& metadata, const proto::Any& payload) const;

    ProtobufSerializer m_Serializer;
    IMetadataCreator& m_MetadataCreator;
    // Serialized once in the constructor, as a pong holds neither an id nor a sequence number.
    std::string m_PongBytes;
};

} // namespace tavrin::pelk
