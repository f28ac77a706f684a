#pragma once

#include "game/core/ports/i_sound_manager.h"

#include <algorithm>
#include <array>

namespace tavrin::cindra {

/// Plays a rising note for each move to a foundation in a row.
class MoveSoundController {
public:
    explicit MoveSoundController(ISoundManager& sound) : m_Sound(sound) {}

    void PlayMoveSound(bool isHomeMove) {
        if (isHomeMove)
            m_Sound.PlaySound(SoundIndexes[m_MoveIndex]);
        m_MoveIndex = isHomeMove ? std::min(m_MoveIndex + 1, SoundIndexes.size() - 1) : 0;
    }

    void Undo() { m_MoveIndex = 0; }

private:
    static constexpr std::array SoundIndexes{5, 13, 14, 15, 16, 17, 18, 19, 20};

    ISoundManager& m_Sound;
    std::size_t m_MoveIndex = 0;
};

} // namespace tavrin::cindra
