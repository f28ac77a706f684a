#pragma once

#include "game/core/ports/i_league.h"

namespace tavrin::cindra {

struct PendingLeague : ILeague {
    float SeasonMultiplier() const override { return 0; }
    void FinishGameAsync(int) override {}
};

} // namespace tavrin::cindra
