/*
 * Converts protobuf messages to bytes and back, for types known only at run time.
 */
#include "platform/networking/codec/serializer.h"

#include "platform/core/message_types/protobuf_type_helper.h"
#include "protocol/messages.h"

#include <google/protobuf/message.h>

namespace tavrin::pelk {

std::string ProtobufSerializer::Serialize(const proto::Message& message) const {
    return proto::ToByteArray(message);
}

std::unique_ptr<proto::Message> ProtobufSerializer::Deserialize(std::string_view bytes,
                                                                const proto::Descriptor& type) const {
    // Goes through the full name, so the message is built from the descriptor registered under it,
    // whichever descriptor object was passed in.
    return proto::ParseFrom(ProtobufTypeHelper::GetDescriptor(ProtobufTypeHelper::GetFullTypeName(type)), bytes);
}

} // namespace tavrin::pelk
