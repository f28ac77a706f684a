#pragma once

#include <QDate>

namespace tavrin::cindra {

/// A won deal. The bests are those of its draw mode, and already count it. Times are in seconds.
struct RoundResult {
    float BestTime = 0;
    int BestTurns = 0;
    int BestScore = 0;
    float RoundTime = 0;
    int TurnCount = 0;
    int ScoreCount = 0; ///< With the league's multiplier.
    bool IsDailyChallengeActive = false;
    int DailyChallengeActualMonthSuccessChallengesNext = 0;
    int DailyChallengeActualMonthChallengesCount = 0;
    QDate DailyChallengeDate;
};

} // namespace tavrin::cindra
