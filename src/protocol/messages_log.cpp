/*
 * Produces log text from a copy of a message with its credentials removed. BlankCredentials walks
 * the fields that are set and hands an Any to BlankPacked, which unpacks the payload, sends it
 * back through BlankCredentials and packs the result again. The packing depth grows only at an
 * Any.
 */
#include "protocol/messages.h"

#include <google/protobuf/any.pb.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tavrin::proto {
namespace {

namespace pb = google::protobuf;

/// Payloads can be packed into each other without end, so a hostile one could exhaust the stack.
constexpr int MaxPackingDepth = 8;

// Token fields are matched by short name in whichever message they occur. The second list uses
// full names, because a short one such as "payload" could also match other fields.
bool CarriesCredential(const pb::FieldDescriptor& field) {
    // The install key is one too: the server answers a known one with its account's token.
    static constexpr std::array<std::string_view, 5> tokens{
        "access_token", "client_install_key", "device_registration_id", "push_device_token", "token_for_business"};
    static constexpr std::array<std::string_view, 3> encodedMessages{
        "tavrin.pelkplatform.protocol.wire.Identify.identity", "tavrin.pelkplatform.protocol.wire.Identified.account",
        "tavrin.pelkplatform.protocol.wire.Request.payload"};
    return std::ranges::count(tokens, field.name()) > 0 || std::ranges::count(encodedMessages, field.full_name()) > 0;
}

void BlankCredentials(Message& message, int packingDepth);

/// A payload that cannot be looked into is left out.
void BlankPacked(Any& packed, int packingDepth) {
    const auto* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(GetTypeName(packed.type_url()));
    const std::string bytes = packed.value();
    // Cleared before the checks, so that each early return leaves the type URL but no value.
    packed.clear_value();
    // The outermost Any has depth 1, so 8 levels are opened and the value of a ninth is dropped.
    if (!type || packingDepth > MaxPackingDepth)
        return;
    const std::unique_ptr<Message> payload(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
    if (!payload->ParseFromString(bytes))
        return;
    BlankCredentials(*payload, packingDepth);
    packed.set_value(ToByteArray(*payload));
}

void BlankCredentials(Message& message, int packingDepth) {
    const auto& reflection = *message.GetReflection();
    // Unknown fields have no name to check against the lists, so they are all removed.
    reflection.MutableUnknownFields(&message)->Clear();
    if (auto* packed = pb::DynamicCastToGenerated<Any>(&message))
        return BlankPacked(*packed, packingDepth + 1);

    std::vector<const pb::FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    for (const auto* field : fields) {
        if (CarriesCredential(*field)) {
            reflection.ClearField(&message, field);
        } else if (field->message_type() && field->is_repeated()) {
            // Reflection presents a map as repeated entry messages, so map values are reached here
            // too.
            for (int i = 0; i < reflection.FieldSize(message, field); ++i)
                BlankCredentials(*reflection.MutableRepeatedMessage(&message, field, i), packingDepth);
        } else if (field->message_type()) {
            BlankCredentials(*reflection.MutableMessage(&message, field), packingDepth);
        }
    }
}

} // namespace

std::string ToLogString(const Message& message) {
    const auto copy = Clone(message);
    BlankCredentials(*copy, 0);
    try {
        return ToString(*copy);
    } catch (const std::invalid_argument&) {
        // JSON refuses some values, such as an out-of-range timestamp; the debug text accepts
        // them, and it too comes from the blanked copy.
        return copy->ShortDebugString();
    }
}

} // namespace tavrin::proto
