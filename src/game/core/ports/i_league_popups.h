#pragma once

namespace tavrin::cindra {

class ILeaguePopups {
public:
    virtual ~ILeaguePopups() = default;

    virtual bool IsAnyPopUpOpen() const = 0;
};

} // namespace tavrin::cindra
