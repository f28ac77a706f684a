/*
 * Fills a month's grid with a state and an action for each day. The cells are built anew when the
 * first date changes; otherwise the existing ones get new values.
 */
#include "game/features/daily/daily_challenge_calendar.h"

#include "engine/clock.h"
#include "game/core/records/daily_challenge_game_data.h"

#include <algorithm>

namespace tavrin::cindra {

void DailyChallengeCalendar::SetCells(std::span<const DailyChallenge> challenges, const DailyChallenge* highlighted,
                                      const CellAction& onClick) {
    if (challenges.empty())
        return;
    const QDate firstDate = std::ranges::min_element(challenges, {}, &DailyChallenge::Date)->Date;
    if (firstDate != m_FirstDate)
        CreateCells(firstDate, std::ssize(challenges));

    for (const DailyChallenge& challenge : challenges) {
        const CellState state = StateOf(challenge, highlighted);
        Action select;
        // A future day that is neither highlighted nor completed keeps an empty action, so a click
        // on it does nothing.
        if (state != CellState::Inactive)
            select = [onClick, &challenge] { onClick(challenge); };
        // In a month that starts on a Wednesday, the 10th is cell 3 + 9 = 12. The days must follow
        // each other without gaps, since the cells are counted from the number of challenges.
        m_Cells.at(GetRowCellIndex(firstDate) + firstDate.daysTo(challenge.Date))
            ->SetValues(challenge.Date.day(), state, std::move(select),
                        challenge.Index() == m_Record.LastCompletedChallenge);
    }
}

void DailyChallengeCalendar::CreateCells(QDate firstDate, qsizetype days) {
    const auto oldCells = std::exchange(m_Cells, {});
    m_FirstDate = firstDate;
    // A month of 30 days that starts on a Wednesday gets 33 cells, the first three of them blank.
    while (m_Cells.size() < GetRowCellIndex(firstDate) + days)
        m_Cells.append(new DailyChallengeCalendarCell(this));
    emit monthChanged();
    for (DailyChallengeCalendarCell* cell : oldCells)
        cell->deleteLater();
}

// The order of the tests decides: a highlighted day is Active even if completed, and a completed
// today is Completed.
CellState DailyChallengeCalendar::StateOf(const DailyChallenge& challenge, const DailyChallenge* highlighted) const {
    if (highlighted && highlighted->Index() == challenge.Index())
        return CellState::Active;
    if (m_Record.IsCompleted(challenge.Index()))
        return CellState::Completed;
    const QDate today = Clock::Instance().Today();
    if (challenge.Date == today)
        return CellState::Today;
    return challenge.Date < today ? CellState::Usualy : CellState::Inactive;
}

} // namespace tavrin::cindra
