/*
 * Offers the month's cells and the names of the months around it. All of them follow from the
 * first date that SetCells finds, so one signal announces them together, while a new state for a
 * day is announced by its cell.
 */
#pragma once

#include "game/features/daily/daily_challenge.h"
#include "game/features/daily/daily_challenge_calendar_cell.h"
#include "game/features/daily/month_name.h"

#include <span>

namespace tavrin::cindra {

struct DailyChallengeGameData;

/// The days of one month, in weeks that start on Sunday.
class DailyChallengeCalendar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The daily challenges own it")
    Q_PROPERTY(QList<tavrin::cindra::DailyChallengeCalendarCell*> cells READ Cells NOTIFY monthChanged)
    Q_PROPERTY(QString previousMonthName READ PreviousMonthNameText NOTIFY monthChanged)
    Q_PROPERTY(QString currentMonthName READ CurrentMonthNameText NOTIFY monthChanged)
    Q_PROPERTY(QString nextMonthName READ NextMonthNameText NOTIFY monthChanged)

public:
    using CellAction = std::function<void(const DailyChallenge&)>;

    // The record is held by reference and read at each SetCells, so it must outlive the calendar.
    DailyChallengeCalendar(const DailyChallengeGameData& record, QObject* parent) : QObject(parent), m_Record(record) {}

    /// Sunday is 0.
    static int GetRowCellIndex(QDate date) { return date.dayOfWeek() % 7; }

    /// `challenges` are a month's, and must last for as long as they are shown.
    void SetCells(std::span<const DailyChallenge> challenges, const DailyChallenge* highlighted,
                  const CellAction& onClick);

    /// The blanks, then the days.
    const QList<DailyChallengeCalendarCell*>& Cells() const { return m_Cells; }
    // The names are worked out from the first date at each call, and the year's end needs no
    // special case: from January, one month back is December.
    QString PreviousMonthNameText() const { return MonthNameOf(m_FirstDate.addMonths(-1)); }
    QString CurrentMonthNameText() const { return MonthNameOf(m_FirstDate); }
    QString NextMonthNameText() const { return MonthNameOf(m_FirstDate.addMonths(1)); }

signals:
    // Emitted when the cells are replaced, not when SetCells fills the same month again.
    void monthChanged();

private:
    void CreateCells(QDate firstDate, qsizetype days);
    CellState StateOf(const DailyChallenge& challenge, const DailyChallenge* highlighted) const;

    const DailyChallengeGameData& m_Record;
    // Also tells SetCells whether the present cells can be used again. It is invalid until the
    // first cells are made.
    QDate m_FirstDate;
    // Each cell has the calendar as its parent, so those still here are deleted with it.
    QList<DailyChallengeCalendarCell*> m_Cells;
};

} // namespace tavrin::cindra
