#pragma once

#include "game/core/ports/score_data.h"

namespace tavrin::cindra {

class IMenus {
public:
    virtual ~IMenus() = default;

    /// Fills in the rules of scoring.
    virtual void UpdateScoreData(const ScoreData& scoreData) = 0;
    virtual void HideDailyChallengeWithoutAds() = 0;
    virtual void OpenThemesMenu(bool fromGameBoard) = 0;
    virtual void CloseThemesMenu() = 0;
};

} // namespace tavrin::cindra
