#pragma once

#include "game/core/records/save_data.h"

#include <boost/describe/class.hpp>

namespace tavrin::cindra {

/// What the player has chosen in the settings.
struct OptionsGameData final : ISaveData {
    bool LeftHanded = false;
    bool ShowTurns = true; ///< The time and moves counters.
    bool ShowScore = true;
    bool Sounds = true;
    bool Music = true;
    bool Vibration = true;

    // Choices of the older version, which are only carried along.
    int FacePackId = 0;
    int ShirtPackId = 0;
    int BackId = 0;
    int AnimatedBackId = -1;
    int TempUnlockedBackId = 0;
    int TempUnlockedShirtPackId = 0;
    int LocalizationIndex = -1;

    bool DealThree = false;        ///< For the next deal.
    bool CurrentDealThree = false; ///< Of the deal in play.
    bool WinStreakWarning = false; ///< When set, the warning about losing the streak is skipped.
    bool AutoHint = true;
    bool ThemeMenuFromBoard = false;

    std::vector<std::string> Save() const override;
    void Load(std::span<const std::string> lines) override;
    std::string_view Name() const override { return "OptionsGameData"; }
};
BOOST_DESCRIBE_STRUCT(OptionsGameData, (),
                      (LeftHanded, ShowTurns, ShowScore, Sounds, Music, Vibration, FacePackId, ShirtPackId, BackId,
                       AnimatedBackId, TempUnlockedBackId, TempUnlockedShirtPackId, LocalizationIndex, DealThree,
                       CurrentDealThree, WinStreakWarning, AutoHint, ThemeMenuFromBoard))

} // namespace tavrin::cindra
