/*
 * Ignores requests to play or stop sounds and music, and remembers none of them.
 */
#pragma once

#include "game/core/ports/i_sound_manager.h"

namespace tavrin::cindra {

struct PendingSound : ISoundManager {
    void StopAllSounds() override {}
    void PlaySound(int) override {}
    void StopMainMusic() override {}
    void PlayMainMusic() override {}
};

} // namespace tavrin::cindra
