#pragma once

namespace google::protobuf {
class Any;
class Descriptor;
class Empty;
class Message; // NOLINT(bugprone-forward-declaration-namespace): protobuf's own, which some users never name
class Timestamp;
} // namespace google::protobuf

namespace tavrin::pelkplatform::protocol {
namespace auth {
class Account;
class AccountResponse;
class Identity;
} // namespace auth
namespace notification {}
namespace wire {
class Wire;
}
} // namespace tavrin::pelkplatform::protocol
namespace tavrin::cindra::protocol::game {}

/// Short names for the namespaces of the generated classes: `proto::auth::Account`, `proto::game::Customization`.
namespace tavrin::proto {

namespace auth = pelkplatform::protocol::auth;
namespace game = cindra::protocol::game;
namespace notification = pelkplatform::protocol::notification;
namespace wire = pelkplatform::protocol::wire;

using google::protobuf::Any;
using google::protobuf::Descriptor;
using google::protobuf::Empty;
using google::protobuf::Message;
using google::protobuf::Timestamp;

} // namespace tavrin::proto
