#pragma once

namespace tavrin::pelk {

/// Erases what the device holds of an account that the server has removed.
class IAccountDeleteHandler {
public:
    virtual ~IAccountDeleteHandler() = default;

    virtual void OnAccountDeleted() = 0;
};

} // namespace tavrin::pelk
