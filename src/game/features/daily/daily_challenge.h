#pragma once

#include "game/core/rules/deck_config.h"

#include <QDate>

namespace tavrin::cindra {

/// The prepared deal of one day.
struct DailyChallenge {
    QDate Date;
    DeckConfig Deck;

    static int GetChallengeIndexByDate(QDate date) { return date.year() * 1000 + date.dayOfYear(); }
    int Index() const { return GetChallengeIndexByDate(Date); }
};

} // namespace tavrin::cindra
