/*
 * Makes the metadata of outgoing messages and reads that of received envelopes. Each created
 * record gets a new GUID, and requests and notifications also take the next number from a counter
 * in the preferences, which they share. Acknowledgements leave the counter alone.
 */
#include "platform/networking/codec/metadata_creator.h"

#include "engine/preferences.h"
#include "engine/random.h"
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/networking/networking_constants.h"

#include <tavrin/pelkplatform/protocol/wire/wire.pb.h>

namespace tavrin::pelk {
namespace {

using proto::wire::Wire;

std::int32_t GenerateSequenceNumber() {
    auto& preferences = Preferences::Instance();
    const auto last = static_cast<std::uint32_t>(preferences.GetInt(NetworkingConstants::SequenceNumberSaveKey));
    // After 2147483647 comes -2147483648, and after -1 comes 0; adding to the signed value would
    // overflow, which is undefined.
    const auto next = static_cast<std::int32_t>(last + 1); // Counted without a sign, so that it wraps at the end.
    preferences.SetInt(NetworkingConstants::SequenceNumberSaveKey, next);
    return next;
}

} // namespace

RequestMetadata MetadataCreator::CreateRequestMetadata(const std::string& actionName) {
    return {NewGuid(), GenerateSequenceNumber(), actionName};
}

NotificationMetadata MetadataCreator::CreateNotificationMetadata(const std::string& actionName) {
    // DeliveryMode keeps its default, AtMostOnce.
    return {.CorrelationId = NewGuid(), .SequenceNumber = GenerateSequenceNumber(), .ActionName = actionName};
}

AcknowledgeMetadata MetadataCreator::CreateAcknowledgeMetadata() {
    return {NewGuid()};
}

ResponseMetadata MetadataCreator::UnpackResponseMetadata(const Wire& packet) const {
    // Bound by reference because its address is kept in the result; a copy would leave a dangling
    // pointer.
    const auto& payloadType = ProtobufTypeHelper::GetType(packet.response().payload());
    return {packet.correlation_id(), &payloadType};
}

ErrorMetadata MetadataCreator::UnpackErrorMetadata(const Wire& packet) const {
    return {packet.correlation_id()};
}

NotificationMetadata MetadataCreator::UnpackNotificationMetadata(const Wire& packet) const {
    // Checked before the payload type is looked up, so a notification that lacks both fails with
    // this message.
    if (packet.correlation_id().empty())
        throw std::runtime_error("Receive notification with empty correlationId field");
    const auto& notification = packet.notification();
    const auto& payloadType = ProtobufTypeHelper::GetType(notification.payload());
    // The cast relies on DeliveryMode having the same numbers as the wire enum and does not check
    // the range.
    return {.CorrelationId = packet.correlation_id(),
            .DeliveryMode = static_cast<DeliveryMode>(notification.delivery_mode()),
            .ActionName = notification.action_name(),
            .PayloadType = &payloadType};
}

} // namespace tavrin::pelk
