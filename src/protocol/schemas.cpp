/*
 * Lists the protobuf schema files whose messages can be looked up by name at run time. Each entry
 * pairs a file descriptor with a class scope, and TypeRegistry joins the scope to the message
 * names, so Any is found as "Google.Protobuf.Any". A registry built from this list throws
 * std::out_of_range for a payload whose schema is not in it.
 */
#include "protocol/type_registry.h"

#include <deckset.pb.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/duration.pb.h>
#include <google/protobuf/field_mask.pb.h>
#include <google/protobuf/wrappers.pb.h>
#include <level.pb.h>
#include <profile.pb.h>
#include <tavrin/cindra/protocol/game/customizations.pb.h>
#include <tavrin/cindra/protocol/game/leaderboard.pb.h>
#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>
#include <tavrin/pelkplatform/protocol/echo/echo.pb.h>
#include <tavrin/pelkplatform/protocol/notification/notification.pb.h>
#include <tavrin/pelkplatform/protocol/notification/notification_service_state.pb.h>
#include <tavrin/pelkplatform/protocol/remoteconfig/remote_config.pb.h>
#include <tavrin/pelkplatform/protocol/remoteconfig/system.pb.h>
#include <tavrin/pelkplatform/protocol/remoteconfig/user.pb.h>
#include <tavrin/pelkplatform/protocol/wire/wire.pb.h>

namespace tavrin::proto {
namespace {

/// A schema is named through one of its messages, since the linker drops a schema that nothing refers to.
template <typename AnyOfItsMessages>
Schema SchemaOf(std::string classScope) {
    // The descriptor leads to its whole file, so one message stands for all its siblings:
    // pb::BoolValue brings in the other wrapper types as well.
    return {AnyOfItsMessages::descriptor()->file(), std::move(classScope)};
}

} // namespace

// A file belongs here once: a second entry for it, even under another scope, makes the
// TypeRegistry constructor throw std::logic_error.
std::vector<Schema> AllSchemas() {
    namespace pb = google::protobuf;
    namespace platform = pelkplatform::protocol;
    // Files may share a scope as long as their message names differ. Equal names need different
    // scopes: the two Card classes become "Tavrin.Cindra.Protocol.Card" and
    // "Tavrin.CindraSolitaire.DeckSet.Card". Lookups are case-sensitive, so the spelling of a
    // scope is part of the name.
    return {
        SchemaOf<wire::Wire>("Tavrin.PelkPlatform.Protocol.Wire"),
        SchemaOf<platform::common::Error>("Tavrin.PelkPlatform.Protocol.Common"),
        SchemaOf<platform::echo::EchoRequest>("Tavrin.PelkPlatform.Protocol.Echo"),
        SchemaOf<notification::Notification>("Tavrin.PelkPlatform.Protocol.Notification"),
        SchemaOf<notification::NotificationServiceState>("Tavrin.PelkPlatform.Protocol.Notification"),
        SchemaOf<auth::Identity>("Tavrin.PelkPlatform.Protocol.Auth"),
        SchemaOf<platform::remoteconfig::ConfigTable>("Tavrin.PelkPlatform.Protocol.RemoteConfig"),
        SchemaOf<platform::remoteconfig::ConfigRefetch>("Tavrin.PelkPlatform.Protocol.RemoteConfig"),
        SchemaOf<platform::remoteconfig::UnlockFlagsRequest>("Tavrin.Pelkplatform.Protocol.Remoteconfig"),

        SchemaOf<game::Progression>("Tavrin.Cindra.Protocol.Game.Common"),
        SchemaOf<game::LeaderboardState>("Tavrin.Cindra.Protocol.Game.Leaderboard"),
        SchemaOf<game::ProfileResponse>("Tavrin.Cindra.Protocol.Game.Profile"),
        SchemaOf<game::Customization>("Tavrin.Cindra.Protocol.Game.Customizations"),
        SchemaOf<cindra::protocol::Card>("Tavrin.Cindra.Protocol"),
        SchemaOf<cindra::deckset::Card>("Tavrin.CindraSolitaire.DeckSet"),

        SchemaOf<pb::Any>("Google.Protobuf"),
        SchemaOf<pb::BoolValue>("Google.Protobuf"),
        SchemaOf<pb::DescriptorProto>("Google.Protobuf"),
        SchemaOf<pb::Duration>("Google.Protobuf"),
        SchemaOf<pb::Empty>("Google.Protobuf"),
        SchemaOf<pb::FieldMask>("Google.Protobuf"),
        SchemaOf<pb::Struct>("Google.Protobuf"),
        SchemaOf<pb::Timestamp>("Google.Protobuf"),
    };
}

} // namespace tavrin::proto
