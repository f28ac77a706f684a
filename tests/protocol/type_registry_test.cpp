/*
 * Looks up message types in a registry built from `AllSchemas()`. The first test follows each name
 * pair in a circle: type name to descriptor, payload URL to the same descriptor, descriptor back
 * to type name. The second covers names that lead nowhere and a schema file that is registered
 * twice.
 */
#include "protocol/messages.h"
#include "protocol/type_registry.h"

#include <gmock/gmock.h>
#include <google/protobuf/any.pb.h>

namespace tavrin::proto {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Leaves the payload's value unset, since the lookups under test go by the URL alone.
Any PayloadOf(const std::string& typeUrl) {
    Any payload;
    payload.set_type_url(typeUrl);
    return payload;
}

TEST(TypeRegistry, FindsAClassByEitherOfItsNames) {
    const TypeRegistry registry(AllSchemas());
    // The two names differ by more than capitals: `ProfileSaveRequest` has a `Profile` scope in
    // its type name that its schema name lacks, so neither can be computed from the other by
    // changing case.
    const std::pair<std::string, std::string> names[] = {
        {"Tavrin.PelkPlatform.Protocol.Wire.Error", "tavrin.pelkplatform.protocol.wire.Error"},
        {"Tavrin.PelkPlatform.Protocol.Common.Error", "tavrin.pelkplatform.protocol.common.Error"},
        {"Tavrin.PelkPlatform.Protocol.Auth.Identity.Attribution.Viral",
         "tavrin.pelkplatform.protocol.auth.Identity.Attribution.Viral"},
        {"Tavrin.Pelkplatform.Protocol.Remoteconfig.UnlockFlagsResponse",
         "tavrin.pelkplatform.protocol.remoteconfig.UnlockFlagsResponse"},
        {"Tavrin.Cindra.Protocol.Game.Profile.ProfileSaveRequest", "tavrin.cindra.protocol.game.ProfileSaveRequest"},
        {"Tavrin.Cindra.Protocol.Deck", "tavrin.cindra.protocol.Deck"},
        {"Google.Protobuf.Value", "google.protobuf.Value"},
    };
    for (const auto& [typeName, schemaName] : names) {
        const Descriptor& type = registry.GetDescriptor(typeName);
        EXPECT_EQ(ParseFrom(type, "")->GetTypeName(), schemaName);
        // Compares addresses, so both lookups must end at the same descriptor object, whatever
        // host and path precede the last slash.
        EXPECT_EQ(&registry.GetType(PayloadOf("any.host/any/path/" + schemaName)), &type);
        EXPECT_EQ(registry.GetFullTypeName(type), typeName);
    }
}

TEST(TypeRegistry, UnknownAndRepeatedNamesAreErrors) {
    auto schemas = AllSchemas();
    const TypeRegistry registry(schemas);
    EXPECT_THAT([&] { registry.GetDescriptor("No.Such"); },
                ThrowsMessage<std::out_of_range>(StrEq("Fail to get descriptor by name:No.Such")));
    EXPECT_THAT([&] { registry.GetType(PayloadOf("host/no.Such")); },
                ThrowsMessage<std::out_of_range>(StrEq("Fail to get class type by name:no.Such")));
    EXPECT_THROW(registry.GetType(PayloadOf("google.protobuf.Empty")), std::out_of_range) << "no '/', so no name";

    // The same file under a second scope repeats its messages, which the constructor must refuse.
    schemas.push_back({schemas.front().File, "Another.Scope"});
    EXPECT_THROW(TypeRegistry{schemas}, std::logic_error);
}

} // namespace
} // namespace tavrin::proto
