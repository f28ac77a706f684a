#pragma once

#include "game/core/ports/ads_trigger.h"

namespace tavrin::cindra {

/// The bars and notices around the table.
class IMainScreen {
public:
    virtual ~IMainScreen() = default;

    /// Offers the week's themes when that is due.
    virtual void CheckPromotion() = 0;
    virtual void DisableHintLoading() = 0;
    /// Says, above the hint or the shuffle button, that no ad could be shown.
    virtual void ShowMissedAds(AdsTrigger button) = 0;
};

} // namespace tavrin::cindra
