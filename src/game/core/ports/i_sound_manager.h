#pragma once

namespace tavrin::cindra {

/// The numbers of the clips that the table plays.
namespace clip {
inline constexpr int StockTurn = 3;
inline constexpr int RewardCollected = 5;
inline constexpr int CardTouch = 7;
inline constexpr int Shuffle = 8;
inline constexpr int CardSlide = 9;
inline constexpr int Deal = 10;
inline constexpr int Fanfare = 11;
inline constexpr int InvalidMove = 12;
} // namespace clip

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual void StopAllSounds() = 0;
    virtual void PlaySound(int number) = 0;
    virtual void StopMainMusic() = 0;
    /// Does nothing while the music is switched off.
    virtual void PlayMainMusic() = 0;
};

} // namespace tavrin::cindra
