/*
 * Turns a round's numbers into the texts and flags that the result screen shows, deciding for each
 * figure whether it is a new best.
 */
#include "game/features/result/result_figures.h"

#include "engine/text.h"
#include "game/core/table/game_time_controller.h"

#include <QLocale>

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

/// The bests already count the deal, and one of 0 has not been set yet.
template <class Figure>
bool IsNew(Figure figure, Figure best) {
    // With a best of 500, a score of 500 is new and 480 is not. Equality needs no direction, so
    // the same test does whether the best is the highest or the lowest value.
    return best == 0 || figure == best;
}

} // namespace

ResultFigures ResultFigures::Of(const RoundResult& result) {
    // Also picks the best score to show: while the stored one is still 0, the deal's own score
    // stands in for it.
    const bool newScore = IsNew(result.ScoreCount, result.BestScore);
    // With 5 of 31 challenges done the text is "5/31". The C locale keeps the month in English in
    // any language, so 5 March reads "Mar,05".
    return {
        .WinScore = result.ScoreCount,
        .WinTime = FormatGameTime(result.RoundTime),
        .WinMoves = QString::number(result.TurnCount),
        .BestScore = QString::number(newScore ? result.ScoreCount : result.BestScore),
        .BestTime = FormatGameTime(result.BestTime),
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
