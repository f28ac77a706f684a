#pragma once

#include <string>

namespace tavrin::cindra {

/// The versions of the tunable values that a player has been given. The fields are named as the JSON keys are.
struct SplitData {
    std::string deck;  ///< Id of the deal-file settings.
    std::string ad_t;  ///< The interstitial time-out.
    std::string ad;    ///< Id of the ad-moment table.
    std::string win_m; ///< Games before the win menu is shown.
    std::string undo;
    std::string shuffle;
    std::string hint;
    std::string score; ///< Id of the score table.
};

std::string ToJson(const SplitData& split);

} // namespace tavrin::cindra
