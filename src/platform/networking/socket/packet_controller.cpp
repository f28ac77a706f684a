/*
 * Turns protobuf messages into `Wire` envelopes and received bytes back into `RawPacketData`.
 * Outgoing calls take their metadata from the metadata creator, copy its ids into the envelope,
 * fill one arm of the payload and serialize the whole. Incoming bytes pass through two stages,
 * first the envelope and then the message inside it, and each stage fails with an exception of its
 * own so that the caller knows whether a correlation id could be read. The pong is the one frame
 * built ahead of time.
 */
#include "platform/networking/socket/packet_controller.h"

#include "platform/core/logging/log_event.h"
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/networking/codec/metadata_creator.h"
#include "platform/networking/socket/exceptions.h"
#include "protocol/messages.h"

#include <tavrin/pelkplatform/protocol/wire/wire.pb.h>

namespace tavrin::pelk {
namespace {

using proto::wire::Wire;

// Labels the exception for a message that could not be unpacked. Whatever is not a response,
// notification or error, a ping included, gives Unknown.
MessageType MessageTypeOf(const Wire& envelope) {
    switch (envelope.payload_case()) {
    case Wire::kResponse: return MessageType::Response;
    case Wire::kNotification: return MessageType::Notification;
    case Wire::kError: return MessageType::Error;
    default: return MessageType::Unknown;
    }
}

// Serves the error text alone. An envelope with no payload set ends in the default, as does an arm
// that is not listed.
std::string_view NameOfUnexpectedArm(const Wire& envelope) {
    switch (envelope.payload_case()) {
    case Wire::kRequest: return "Request";
    case Wire::kAck: return "Ack";
    case Wire::kPong: return "Pong";
    default: return "None";
    }
}

} // namespace

PacketController::PacketController(IMetadataCreator& metadataCreator) : m_MetadataCreator(metadataCreator) {
    Wire envelope;
    // Touching the arm is enough to select it, even though nothing is set inside. Without this
    // call the envelope would carry no payload at all.
    envelope.mutable_pong();
    m_PongBytes = m_Serializer.Serialize(envelope);
}

// Metadata is created once per call, so sending the returned request again repeats its correlation
// id and sequence number, while packing again asks for new ones.
PackedRequest PacketController::PackRequest(const std::string& actionName, const proto::Message& data) {
    const RequestMetadata metadata = m_MetadataCreator.CreateRequestMetadata(actionName);
    Wire envelope;
    envelope.set_correlation_id(metadata.CorrelationId);
    auto& request = *envelope.mutable_request();
    request.set_sequence_number(metadata.SequenceNumber);
    request.set_action_name(actionName);
    request.set_payload(m_Serializer.Serialize(data));
    // The clone lets the request outlive `data`. `Timeout` is left empty here, which means the
    // request controller's own limit applies unless the caller sets one.
    return {.Metadata = metadata, .RawData = proto::Clone(data), .Data = m_Serializer.Serialize(envelope)};
}

NotificationData PacketController::PackNotification(const std::string& actionName, const proto::Message& data,
                                                    DeliveryMode deliveryMode) {
    const NotificationMetadata metadata = m_MetadataCreator.CreateNotificationMetadata(actionName);
    Wire envelope;
    envelope.set_correlation_id(metadata.CorrelationId);
    auto& notification = *envelope.mutable_notification();
    // The cast carries the number over unchanged, so the values of `DeliveryMode` must stay equal
    // to those of the wire enum.
    notification.set_delivery_mode(static_cast<proto::wire::Notification::DeliveryMode>(deliveryMode));
    notification.set_sequence_number(metadata.SequenceNumber);
    notification.set_action_name(actionName);
    // `PackFrom` stores the type's name next to the bytes, unlike the request above, whose payload
    // is the bare bytes.
    notification.mutable_payload()->PackFrom(data);
    return {metadata, m_Serializer.Serialize(envelope)};
}

// Two ids are involved: the envelope gets one from the acknowledge metadata, and the id of the
// notification being acknowledged goes inside the ack.
std::string PacketController::PackAcknowledge(const std::string& correlationId) {
    Wire envelope;
    envelope.set_correlation_id(m_MetadataCreator.CreateAcknowledgeMetadata().CorrelationId);
    envelope.mutable_ack()->set_correlation_id(correlationId);
    return m_Serializer.Serialize(envelope);
}

RawPacketData PacketController::UnpackPacket(std::string_view bytes) const {
    // Stays outside the try block, so that an unreadable envelope leaves as UnpackPacketException
    // and is not wrapped as a message failure with an id that was never read.
    const Wire envelope = ParseEnvelope(bytes);
    try {
        return UnpackMessage(envelope);
    } catch (const std::exception& error) {
        // The correlation id travels with the exception so that the waiting request can be failed
        // at once. A response with id "a7" and a broken payload gives MessageType::Response and
        // "a7".
        throw UnpackMessageException("Fail unpack message:" + LoggedException(error).Summary(), MessageTypeOf(envelope),
                                     envelope.correlation_id());
    }
}

Wire PacketController::ParseEnvelope(std::string_view bytes) const {
    try {
        return m_Serializer.Deserialize<Wire>(bytes);
    } catch (const std::exception& error) {
        // The original exception stays reachable as the nested one.
        std::throw_with_nested(UnpackPacketException(std::string("Fail unpack packet:") + error.what()));
    }
}

RawPacketData PacketController::UnpackMessage(const Wire& envelope) const {
    switch (envelope.payload_case()) {
    case Wire::kResponse: return UnpackResponse(envelope);
    case Wire::kNotification:
        return UnpackNotification(m_MetadataCreator.UnpackNotificationMetadata(envelope),
                                  envelope.notification().payload());
    case Wire::kError:
        // Cloned because the payload must live on after the envelope, which is a local of
        // `UnpackPacket`.
        return {MessageType::Error, m_MetadataCreator.UnpackErrorMetadata(envelope), proto::Clone(envelope.error())};
    case Wire::kPing: return {MessageType::Ping};
    default:
        throw std::runtime_error(
            fmt::format("Packet contains unexpected payload type:'{}'", NameOfUnexpectedArm(envelope)));
    }
}

RawPacketData PacketController::UnpackResponse(const Wire& envelope) const {
    const ResponseMetadata metadata = m_MetadataCreator.UnpackResponseMetadata(envelope);
    // The main payload is read outside the try block below, so a failure here fails the whole
    // response.
    RawPacketData packet{MessageType::Response, metadata,
                         m_Serializer.Deserialize(envelope.response().payload().value(), *metadata.PayloadType)};
    // Readable side effects keep their order. If the second of three cannot be read, the packet
    // holds the first and the third.
    for (const proto::Any& sideEffect : envelope.response().side_effects()) {
        try {
            // A side effect has no envelope of its own, so its type comes from the `Any` and the
            // rest of its metadata keeps its defaults.
            packet.SideEffects.push_back(
                UnpackNotification({.PayloadType = &ProtobufTypeHelper::GetType(sideEffect)}, sideEffect));
        } catch (const std::exception&) {
            // A side effect that this client cannot read must not cost it the response.
        }
    }
    return packet;
}

// The bytes are read as the type named in the metadata, not the one in `payload`, so `PayloadType`
// must be set and must fit them.
RawPacketData PacketController::UnpackNotification(const NotificationMetadata& metadata,
                                                   const proto::Any& payload) const {
    return {MessageType::Notification, metadata, m_Serializer.Deserialize(payload.value(), *metadata.PayloadType)};
}

} // namespace tavrin::pelk
