#pragma once

#include "engine/task.h"

namespace tavrin::sdk {

/// The phone's run-time permissions.
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;

    /// Asks the player, and ends with whether it was granted.
    virtual Task<bool> RequestUserPermission(std::string permission) = 0;
};

} // namespace tavrin::sdk
