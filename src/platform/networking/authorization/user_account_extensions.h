#pragma once

#include "protocol/namespaces.h"

#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

namespace tavrin::pelk::UserAccountExtensions {

/// False without an account.
bool HasBinding(const proto::auth::Account* account, proto::auth::AuthenticationPlatform platform);

/// Appends the bindings that the account, if there is one, does not have yet. None is replaced or removed.
void UpdateAccountBindings(proto::auth::Account* account,
                           const proto::auth::AuthenticationProviderBindings& bindingsToAdd);

} // namespace tavrin::pelk::UserAccountExtensions
