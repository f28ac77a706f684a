/*
 * Reads the yearly deals and cuts them into months. Load checks each year as it reads it, and
 * PossiblePacks cuts the months on first use and keeps them for later calls.
 */
#include "game/features/daily/daily_challenge_data.h"

#include "game/core/deals/format/deal_file_names.h"
#include "platform/core/logging/log_manager.h"

#include <algorithm>

namespace tavrin::cindra {
namespace {

// Guards the slicing in GetMonthPacks, which would otherwise run past the end. A leap year needs
// 366 deals; surplus ones are accepted and left unused.
void RequireEveryDay(const DailyChallengesYearPack& year) {
    if (std::ssize(year.Decks.Decks) < QDate(year.Year, 1, 1).daysInYear())
        throw std::runtime_error("The year has fewer deals than days");
}

} // namespace

std::vector<DailyChallengesPack> DailyChallengesYearPack::GetMonthPacks() const {
    RequireEveryDay(*this);
    std::vector<DailyChallengesPack> packs;
    for (QDate first(Year, 1, 1); first.year() == Year; first = first.addMonths(1))
        packs.emplace_back(first, std::span(Decks.Decks)
                                      .subspan(static_cast<std::size_t>(first.dayOfYear() - 1),
                                               static_cast<std::size_t>(first.daysInMonth())));
    return packs;
}

DailyChallengeData DailyChallengeData::Load(int firstYear, int lastYear) {
    DailyChallengeData data;
    lastYear = std::min(lastYear, deal_files::LastDailyYear);
    for (int year = std::max(firstYear, deal_files::FirstDailyYear); year <= lastYear; ++year) {
        try {
            DailyChallengesYearPack pack{year, DecksData::ReadYear(year)};
            // Checked inside the try, so that a short year is left out here instead of throwing
            // later when the months are cut.
            RequireEveryDay(pack);
            data.DecksByYears.push_back(std::move(pack));
        } catch (const std::exception& error) {
            pelk::LogManager::ForChannel("DailyChallengeController")
                .Error(error, "Can't read the daily challenges of {Year}", year);
        }
    }
    return data;
}

// Callers may hold views into the result, and years added after the first cut do not appear in it.
const std::vector<DailyChallengesPack>& DailyChallengeData::PossiblePacks() {
    if (m_Packs.empty())
        m_Packs = GetMonthPacks();
    return m_Packs;
}

std::vector<DailyChallengesPack> DailyChallengeData::GetMonthPacks() const {
    std::vector<DailyChallengesPack> packs;
    for (const DailyChallengesYearPack& year : DecksByYears)
        std::ranges::move(year.GetMonthPacks(), std::back_inserter(packs));
    return packs;
}

} // namespace tavrin::cindra
