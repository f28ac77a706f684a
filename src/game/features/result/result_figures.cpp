#include "game/features/result/result_figures.h"

#include "engine/text.h"

#include <QLocale>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavrin::cindra {
namespace {

/// The time comes from the records, which a damaged or edited file may fill with any float: it shows what an int
/// holds, and never less than nothing.
QString TimeText(float time) {
    const double whole = std::isnan(time) ? 0 : std::clamp<double>(time, 0, std::numeric_limits<int>::max());
    const int seconds = static_cast<int>(whole);
    return ToQString(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

/// The bests already count the deal, and one of 0 has not been set yet.
template <class Figure>
bool IsNew(Figure figure, Figure best) {
    return best == 0 || figure == best;
}

} // namespace

ResultFigures ResultFigures::Of(const RoundResult& result) {
    const bool newScore = IsNew(result.ScoreCount, result.BestScore);
    return {
        .WinScore = result.ScoreCount,
        .WinTime = TimeText(result.RoundTime),
        .WinMoves = QString::number(result.TurnCount),
        .BestScore = QString::number(newScore ? result.ScoreCount : result.BestScore),
        .BestTime = TimeText(result.BestTime),
        .BestMoves = QString::number(result.BestTurns),
        .NewScore = newScore,
        .NewTime = IsNew(result.RoundTime, result.BestTime),
        .NewMoves = IsNew(result.TurnCount, result.BestTurns),
        .HasChallenges = result.DailyChallengeActualMonthChallengesCount > 0,
        .ChallengesCompleteText = ToQString(fmt::format("{}/{}", result.DailyChallengeActualMonthSuccessChallengesNext,
                                                        result.DailyChallengeActualMonthChallengesCount)),
        .ChallengesDateText = QLocale::c().toString(result.DailyChallengeDate, u"MMM,dd"),
    };
}

} // namespace tavrin::cindra
