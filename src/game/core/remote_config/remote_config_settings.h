#pragma once

#include "game/core/remote_config/cross_promo_config.h"

namespace tavrin::cindra {

/// The tunable values that are kept as they are given.
struct RemoteConfigValues {
    bool FirstSessionAdsEnabled = true;
    bool DynamicComplexityEnabled = true;
    int HintsRewardCount = 3;
    int ShuffleRewardCount = 1;
    int DailyHintsIncome = 3;
    int DailyShuffleIncome = 1;
    int GamesToStartShowWinMenu = 3;
    int AdsTimeoutInterstitial = 60; ///< In seconds.
    int AutoHintTimeout = 10;        ///< In seconds.

    // JSON texts, any of which may be empty or malformed.
    std::string AdsPoints;
    std::string DeckData;
    std::string ScoreData;
    std::string UpdateConfig;
};

/// The game's tunable values: the built-in ones until the fetch of this run replaces them. Nobody is told when it does.
struct RemoteConfigSettings : RemoteConfigValues {
    RemoteConfigSettings();

    cindra::CrossPromoConfig CrossPromoConfig;

    /// An empty `crossPromoConfig` keeps the current one. So does a malformed one, which raises once the rest is
    /// stored.
    void SetSettings(RemoteConfigValues values, std::string_view crossPromoConfig);
};

} // namespace tavrin::cindra
