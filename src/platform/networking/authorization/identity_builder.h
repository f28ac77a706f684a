#pragma once

#include "engine/task.h"
#include "protocol/namespaces.h"

namespace tavrin::pelk {

/// Describes the player, the installation and the device afresh for each identification.
class IIdentityBuilder {
public:
    virtual ~IIdentityBuilder() = default;

    virtual Task<proto::auth::Identity> Build() = 0;
};

} // namespace tavrin::pelk
