/*
 * Turns the records of the two draw modes into the lists of text that the panel shows. Refresh
 * rebuilds both lists before it signals, so QML never reads a new one beside an old one; the win
 * rate is worked out on the way and written back into its record.
 */
#include "game/core/table/statistic_controller.h"

#include "game/core/records/game_user_data.h"
#include "game/core/records/user_data.h"
#include "game/core/table/game_time_controller.h"

#include <cmath>

namespace tavrin::cindra {

StatisticController::StatisticController(DealOneUserData& dealOne, DealThreeUserData& dealThree,
                                         GameUserData& gameUserData)
    : m_DealOne(dealOne), m_DealThree(dealThree), m_GameUserData(gameUserData) {}

void StatisticController::Refresh() {
    DrawOne = Describe(m_DealOne);
    DrawThree = Describe(m_DealThree);
    emit changed();
}

QStringList StatisticController::Describe(UserData& record) const {
    // Without games there is nothing to divide by, and the stored rate is shown as it stands.
    // Otherwise 2 wins in 3 games give 66.67, shown as 67%.
    if (record.GamesCount != 0)
        record.WonRate =
            std::nearbyint(static_cast<float>(record.GamesWon) / static_cast<float>(record.GamesCount) * 100);
    return {QString::number(record.GamesCount),    QString::number(record.GamesWon),
            QString::number(record.WonRate) + '%', FormatGameTime(record.BestTime),
            FormatGameTime(record.AverageTime),    QString::number(record.MinMoves),
            QString::number(record.AverageMoves),  QString::number(record.BestScore),
            QString::number(record.AverageScore),  QString::number(m_GameUserData.LastSuccessionWins),
            QString::number(record.BestStreak)};
}

} // namespace tavrin::cindra
