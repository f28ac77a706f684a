#pragma once

#include "engine/task.h"

#include <QObject>

#include <functional>

namespace tavrin::cindra {

class ILeaguePopups {
public:
    virtual ~ILeaguePopups() = default;

    virtual bool IsAnyPopUpOpen() const = 0;
    /// Ends at once while none is open, else when the last of them closes.
    virtual Task<> NoneOpen() const = 0;
    /// Calls `changed` whenever a popup opens or closes, for as long as `receiver` lives or the connection holds.
    virtual QMetaObject::Connection OnPopUpsChanged(const QObject& receiver, std::function<void()> changed) const = 0;
};

} // namespace tavrin::cindra
