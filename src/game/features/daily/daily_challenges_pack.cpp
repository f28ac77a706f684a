/*
 * Builds a month by giving consecutive dates to its deals, and finds its days by index.
 */
#include "game/features/daily/daily_challenges_pack.h"

#include <algorithm>

namespace tavrin::cindra {

DailyChallengesPack::DailyChallengesPack(QDate startDate, std::span<const DeckConfig> decks) {
    // Days() counts those added so far, so the first deal falls on the start date and the fifth
    // four days later.
    for (const DeckConfig& deck : decks)
        DailyChallenges.push_back({startDate.addDays(Days()), deck});
}

QDate DailyChallengesPack::StartDate() const {
    if (DailyChallenges.empty())
        return {};
    const QDate first = DailyChallenges.front().Date;
    return {first.year(), first.month(), 1};
}

const DailyChallenge* DailyChallengesPack::FindDailyChallengeByIndex(int index) const {
    const auto found = std::ranges::find(DailyChallenges, index, &DailyChallenge::Index);
    return found == DailyChallenges.end() ? nullptr : &*found;
}

} // namespace tavrin::cindra
