#pragma once

#include "game/core/records/save_data.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace tavrin::cindra {

/// The player's place on the level map, and the link from which each deal file was last downloaded.
struct DeskUserData final : ISaveData {
    int PlayerLevel = -1;
    int PlayerSubLevel = -1;
    int LastDeckId = -1; ///< Of the deal in play.

    std::string GameDecksRandom;     ///< From the older version.
    std::string GameDifficultyCurve; ///< Link of the main level map.
    std::string GameDecksMain;       ///< From the older version.
    std::string SimpleLevelsCurve;
    std::string MediumLevelsCurve;
    std::string HardLevelsCurve;
    std::string DeckData;      ///< Link of the random deal set.
    std::string WinableLevels; ///< Link of the winnable deal set.

    // Flags of the older version, which are only carried along.
    bool GameDecksRandomChanged = false;
    bool GameDifficultyCurveChanged = false;
    bool GameDecksMainChanged = false;

    int SoftPlayerLevel = -1;

    std::function<void()> DeckDataUpdated; ///< Not stored.

    std::vector<std::string> Save() const override;
    void Load(std::span<const std::string> lines) override;
    std::string_view Name() const override { return "DeskUserData"; }
};
BOOST_DESCRIBE_STRUCT(DeskUserData, (),
                      (PlayerLevel, PlayerSubLevel, LastDeckId, GameDecksRandom, GameDifficultyCurve, GameDecksMain,
                       SimpleLevelsCurve, MediumLevelsCurve, HardLevelsCurve, DeckData, WinableLevels,
                       GameDecksRandomChanged, GameDifficultyCurveChanged, GameDecksMainChanged, SoftPlayerLevel,
                       DeckDataUpdated))

} // namespace tavrin::cindra
