#pragma once

#include "game/core/ports/action.h"

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

/// One square of the calendar.
class DailyChallengeCalendarCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar owns its cells")
    Q_PROPERTY(int day MEMBER m_Day NOTIFY changed)
    Q_PROPERTY(CellState state READ ActualState NOTIFY changed)

public:
    enum class CellState {
        Hidden, ///< A blank before the first of the month.
        Usualy, ///< A past day.
        Today,
        Active,   ///< The highlighted day.
        Inactive, ///< A day that has not begun.
        Completed,
    };
    Q_ENUM(CellState)

    using QObject::QObject;

    CellState ActualState() const { return m_State; }
    void SetValues(int day, CellState state, Action onClick, bool playsWin = false);

    Q_INVOKABLE void Click();

signals:
    void changed();
    void showCrown();

private:
    int m_Day = 0;
    CellState m_State = CellState::Hidden;
    Action m_OnClick;
};

using CellState = DailyChallengeCalendarCell::CellState;

} // namespace tavrin::cindra
