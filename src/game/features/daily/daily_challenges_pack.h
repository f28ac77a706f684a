#pragma once

#include "game/features/daily/daily_challenge.h"

#include <span>

namespace tavrin::cindra {

/// The challenges of one month, in date order.
struct DailyChallengesPack {
    DailyChallengesPack(QDate startDate, std::span<const DeckConfig> decks);

    static int GetPackIndexByDate(QDate date) { return date.year() * 1000 + date.month(); }

    /// The first of the month; a null date for an empty pack.
    QDate StartDate() const;
    int Index() const { return GetPackIndexByDate(StartDate()); }
    int Days() const { return static_cast<int>(DailyChallenges.size()); }
    const DailyChallenge* FindDailyChallengeByIndex(int index) const;

    std::vector<DailyChallenge> DailyChallenges;
};

} // namespace tavrin::cindra
