#pragma once

#include <string>

namespace tavrin::cindra::LeaderboardConstants {

inline const std::string ServiceUrl = "/game/api/v1/leaderboard";
inline const std::string GetStateUrl = ServiceUrl + "/get-state";
inline const std::string FinishGameUrl = ServiceUrl + "/finish-game";
inline const std::string StartUrl = ServiceUrl + "/start";
inline const std::string JoinUrl = ServiceUrl + "/join";
inline const std::string LeaveUrl = ServiceUrl + "/leave";
inline const std::string CompleteSeason = ServiceUrl + "/complete-previous-season";
inline const std::string MultiplierPoints = ServiceUrl + "/get-multiplier-points";

namespace Prefs {
/// When the keep-going popup was last shown: local time, in units of 100 ns since the year 1.
inline constexpr char FirstThursdayGame[] = "FirstThursdayGame";
/// 1 once the result screen has invited the player to join.
inline constexpr char LeaderboardJoinKey[] = "LeaderboardJoin";
/// 0 when the last season shown was played in the present league, otherwise -1.
inline constexpr char WeekResultShowed[] = "WeekResultShowed";
} // namespace Prefs

/// Only numbers go into the texts with colour tags, which `MarkedText` draws.
namespace Text {
inline constexpr char NameTooShort[] = "Name is too short!";
inline constexpr char NameTooLong[] = "Name is too long!";
inline constexpr char NameIsBadWord[] = "Bad word, select another one please.";

inline constexpr char Qualification[] = "You need to win <color=yellow>{0}</color> more games to unlock the Leagues";
inline constexpr char MultiplierBubble[] =
    "x{0:.1f} -> <color=yellow>x{1:.1f}</color> \n<color=yellow>{2}</color> more wins!";

inline constexpr char WeekendResultsText[] =
    "You have played\n<color=yellow>{0}</color> games last season\nand finished it at";
inline constexpr char WeekendResultsTitleTop10[] = "You're awesome!";
inline constexpr char WeekendResultsTitleDefault[] = "Results are in!";
inline constexpr char WeekendResultsButtonTop10[] = "Hooray!";
inline constexpr char WeekendResultsButtonDefault[] = "Let's do this!";
inline constexpr char WeekResultLeagueUpA[] =
    "You have played <color=yellow>{0}</color> games\nlast season and finished it at";
inline constexpr char WeekResultLeagueUpB[] =
    "And, with your\n<color=yellow>Best Score - {0}</color>\nyou are now entering";
inline constexpr char YellowText[] = "<color=yellow>{0}</color>";
} // namespace Text

} // namespace tavrin::cindra::LeaderboardConstants
