#include "game/features/daily/daily_challenge_calendar_cell.h"

namespace tavrin::cindra {

void DailyChallengeCalendarCell::SetValues(int day, CellState state, Action onClick, bool playsWin) {
    m_OnClick = std::move(onClick);
    m_Day = day;
    m_State = state;
    emit changed();
    if (playsWin && state == CellState::Completed)
        emit showCrown();
}

void DailyChallengeCalendarCell::Click() {
    // A copy, since selecting a day gives every cell a new action.
    if (const Action action = m_OnClick)
        action();
}

} // namespace tavrin::cindra
