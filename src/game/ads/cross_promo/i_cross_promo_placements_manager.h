#pragma once

namespace tavrin::cindra {

class CrossPromoPlacement;

/// Where a placement is known for as long as it is active. An id can have only one.
class ICrossPromoPlacementsManager {
public:
    virtual ~ICrossPromoPlacementsManager() = default;

    virtual void RegisterPlacement(CrossPromoPlacement& placement) = 0;
    virtual void UnregisterPlacement(CrossPromoPlacement& placement) = 0;
};

} // namespace tavrin::cindra
