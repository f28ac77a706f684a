#pragma once

#include "game/core/table/round_result.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// A won deal as the result screen words it. A figure is new when it sets or equals the best.
struct ResultFigures {
    Q_GADGET
    QML_VALUE_TYPE(resultFigures)
    Q_PROPERTY(int score MEMBER WinScore)
    Q_PROPERTY(QString time MEMBER WinTime)
    Q_PROPERTY(QString moves MEMBER WinMoves)
    Q_PROPERTY(QString bestScore MEMBER BestScore)
    Q_PROPERTY(QString bestTime MEMBER BestTime)
    Q_PROPERTY(QString bestMoves MEMBER BestMoves)
    Q_PROPERTY(bool newScore MEMBER NewScore)
    Q_PROPERTY(bool newTime MEMBER NewTime)
    Q_PROPERTY(bool newMoves MEMBER NewMoves)
    Q_PROPERTY(bool hasChallenges MEMBER HasChallenges)
    Q_PROPERTY(QString challengesComplete MEMBER ChallengesCompleteText)
    Q_PROPERTY(QString challengesDate MEMBER ChallengesDateText)

public:
    static ResultFigures Of(const RoundResult& result);

    int WinScore = 0;
    QString WinTime, WinMoves;
    QString BestScore, BestTime, BestMoves;
    bool NewScore = false, NewTime = false, NewMoves = false;
    bool HasChallenges = false;
    QString ChallengesCompleteText, ChallengesDateText;
};

} // namespace tavrin::cindra
