/*
 * Defines the vocabulary for reporting ads: the kind of ad, the moment it is shown, why it is
 * loaded and the promoted project. Each enum has a description that lists its names again, and
 * both lists must be changed together.
 */
#pragma once

#include <boost/describe/enum.hpp>

// The ad-moment table stores these by number.
namespace tavrin::cindra {

// Numbering starts at 1, so Banner_Cross is 5. Inserting or reordering entries would change the
// meaning of stored numbers.
enum class AdsType { Banner = 1, Interstitial, Rewarded, Cross_Promo, Banner_Cross };
BOOST_DESCRIBE_ENUM(AdsType, Banner, Interstitial, Rewarded, Cross_Promo, Banner_Cross)

/// The moments of the game at which an ad may be shown.
enum class AdsReason {
    // Counting on from 1 makes UnlockTheme 15; a new moment belongs at the end.
    LevelComplete = 1,
    Settings,
    NewGameStart,
    DailyChallengeStart,
    WinDeckStart,
    RestartGame,
    SettingsClosed,
    MoveUndo,
    GameResume,
    GameReturn,
    GetShuffle,
    GetHelpHint,
    Init,
    AtLoad,
    UnlockTheme,
};
BOOST_DESCRIBE_ENUM(AdsReason, LevelComplete, Settings, NewGameStart, DailyChallengeStart, WinDeckStart, RestartGame,
                    SettingsClosed, MoveUndo, GameResume, GameReturn, GetShuffle, GetHelpHint, Init, AtLoad,
                    UnlockTheme)

enum class AdsLoadReason { Init, LoadFailed, AutoLoad, Expired, ShowFail, ShowFinish, Closed, Timeout, Dismissed };
BOOST_DESCRIBE_ENUM(AdsLoadReason, Init, LoadFailed, AutoLoad, Expired, ShowFail, ShowFinish, Closed, Timeout,
                    Dismissed)

enum class CrossPromoProject { None, Lettrabo };
BOOST_DESCRIBE_ENUM(CrossPromoProject, None, Lettrabo)

} // namespace tavrin::cindra
