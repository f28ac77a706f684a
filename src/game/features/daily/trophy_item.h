#pragma once

#include "game/features/daily/month_progress.h"

namespace tavrin::cindra {

/// A month of the trophy list.
struct TrophyItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int packIndex MEMBER PackIndex)
    Q_PROPERTY(QString monthName MEMBER MonthName)
    Q_PROPERTY(tavrin::cindra::MonthProgress progress MEMBER Progress)
    Q_PROPERTY(QString yearSeparator MEMBER YearSeparator)

public:
    int PackIndex = 0;
    QString MonthName;
    MonthProgress Progress;
    QString YearSeparator; ///< The year that stands above the item, if it is the last month of an earlier one.
};

} // namespace tavrin::cindra
