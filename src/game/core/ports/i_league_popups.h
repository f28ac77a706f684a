#pragma once

#include "engine/task.h"

namespace tavrin::cindra {

class ILeaguePopups {
public:
    virtual ~ILeaguePopups() = default;

    virtual bool IsAnyPopUpOpen() const = 0;
    /// Ends at once while none is open, else when the last of them closes.
    virtual Task<> NoneOpen() const = 0;
};

} // namespace tavrin::cindra
