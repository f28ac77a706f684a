/*
 * Ignores game moves and wins, so neither makes the device vibrate.
 */
#pragma once

#include "game/core/ports/i_vibration.h"

namespace tavrin::cindra {

struct PendingVibration : IVibration {
    void HandleGameMove(bool) override {}
    void StartWinVibration() override {}
};

} // namespace tavrin::cindra
