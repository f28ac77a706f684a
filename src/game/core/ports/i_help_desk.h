#pragma once

namespace tavrin::cindra {

class IHelpDesk {
public:
    virtual ~IHelpDesk() = default;

    /// Signs the player in.
    virtual void InitSupport() = 0;
};

} // namespace tavrin::cindra
