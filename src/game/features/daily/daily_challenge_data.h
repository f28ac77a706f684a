#pragma once

#include "game/core/deals/decks_data.h"
#include "game/features/daily/daily_challenges_pack.h"

namespace tavrin::cindra {

struct DailyChallengesYearPack {
    int Year = 0;
    DecksData Decks; ///< One for each day, 1 January first.

    /// Raises when there are fewer deals than days.
    std::vector<DailyChallengesPack> GetMonthPacks() const;
};

/// The deals of some years, cut into months.
class DailyChallengeData {
public:
    /// Those of the years that ship with the game. A year that cannot be read is reported and left out.
    static DailyChallengeData Load(int firstYear, int lastYear);

    /// The months of all the years, cut on first use.
    const std::vector<DailyChallengesPack>& PossiblePacks();

    std::vector<DailyChallengesYearPack> DecksByYears;

private:
    std::vector<DailyChallengesPack> GetMonthPacks() const;

    std::vector<DailyChallengesPack> m_Packs;
};

} // namespace tavrin::cindra
