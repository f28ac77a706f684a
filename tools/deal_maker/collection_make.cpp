/*
 * Makes a whole collection from one seeded run of shuffled deals. Make asks a single Maker for the
 * global set, the winnable set and then the daily years, and deals are drawn until enough of them
 * are proved. The level maps are cut from the global set as plain ranges of ids, which works
 * because that set is sorted by grade and holds equally many of each. A change in the order of the
 * requests, or in what Prove accepts, changes the deals that follow.
 */
#include "deal_maker/collection.h"
#include "deal_maker/dealer.h"
#include "deal_maker/grading.h"
#include "game/core/rules/hint_manager.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace tavrin::cindra::deal_maker {
namespace {

// An Ace to send home and several more moves to see, before the stock is touched.
bool HasFriendlyOpening(const DeckConfig& deck) {
    const auto moves = hint::HintManager::GetValidMoves(hint::GameState(deck, 1), false);
    const auto isColumnMove = [](const hint::Move& move) { return move.IsUseful() && IsPlaceContainer(move.Target); };
    // Only the first move listed is tested for going home, so the result depends on the order in
    // which GetValidMoves lists them.
    return IsHomeContainer(moves.front().Target) && std::ranges::count_if(moves, isColumnMove) >= 2;
}

// Makes each id equal to the deck's position, so it must run after the last reordering. The level
// maps refer to decks by these numbers.
void Number(std::vector<DeckConfig>& decks) {
    for (int id = 0; DeckConfig & deck : decks)
        deck.Id = id++;
}

// Levels from 0 that list `count` consecutive deck ids, `perLevel` in each.
std::vector<LevelData> MapLevels(int firstId, int count, int perLevel) {
    // With firstId 0 and 4 in each level, level 2 lists ids 8 to 11. The division drops a
    // remainder, so `count` must be a multiple of `perLevel` or the last ids appear in no level.
    std::vector<LevelData> levels;
    for (int key = 0; key < count / perLevel; ++key) {
        std::vector<int> ids(perLevel);
        std::iota(ids.begin(), ids.end(), firstId + key * perLevel);
        levels.push_back({key, ids});
    }
    return levels;
}

class Maker {
public:
    Maker(std::uint64_t seed, OnDealDone onDealDone) : m_Dealer(seed), m_OnDealDone(std::move(onDealDone)) {}

    // The same number of each grade, the easiest deal first.
    std::vector<DeckConfig> MakeGraded(int perGrade) {
        std::vector<std::pair<Proof, DeckConfig>> found;
        std::map<Grade, int> counts;
        while (std::ssize(found) < std::ptrdiff_t{3} * perGrade) {
            // Asks for the hardest grade still short. Once the hard deals are complete, Prove can
            // drop a deal as soon as the hints lose in draw one, and once the middle ones are too,
            // it no longer runs the solver.
            const Grade hardest = counts[Grade::Hard] < perGrade     ? Grade::Hard
                                  : counts[Grade::Middle] < perGrade ? Grade::Middle
                                                                     : Grade::Simple;
            auto deal = NextProved(hardest);
            // A deal whose grade is already full is dropped. Its count still goes up, but is only
            // ever compared with perGrade.
            if (counts[deal.first.Grade]++ < perGrade) {
                found.push_back(std::move(deal));
                m_OnDealDone();
            }
        }
        // Stable, so that deals of equal grade and effort stay in the order dealt and the ids do
        // not depend on the library's sort.
        std::ranges::stable_sort(found, {},
                                 [](const auto& deal) { return std::pair(deal.first.Grade, deal.first.Effort); });

        std::vector<DeckConfig> decks;
        decks.reserve(found.size());
        for (auto& [proof, deck] : found)
            decks.push_back(std::move(deck));
        // The first deal is the first that a new player ever sees.
        const auto simpleEnd = decks.begin() + perGrade;
        // Moves the friendly deal to the front and shifts those before it by one: 0 1 2 3 becomes
        // 3 0 1 2. The search stays within the simple deals, so the ranges of the grades hold. If
        // none is friendly, the order is kept.
        if (const auto friendly = std::find_if(decks.begin(), simpleEnd, HasFriendlyOpening); friendly != simpleEnd)
            std::rotate(decks.begin(), friendly, friendly + 1);
        Number(decks);
        return decks;
    }

    // Keeps the deals in the order dealt, with no sorting and no balance between grades.
    std::vector<DeckConfig> MakeUpTo(Grade hardest, int count) {
        std::vector<DeckConfig> decks;
        while (std::ssize(decks) < count) {
            decks.push_back(NextProved(hardest).second);
            m_OnDealDone();
        }
        Number(decks);
        return decks;
    }

private:
    // Deals that fail are used up, so how far the generator advances depends on Prove.
    std::pair<Proof, DeckConfig> NextProved(Grade hardest) {
        for (;;) {
            DeckConfig deck = m_Dealer.Next();
            if (const auto proof = Prove(deck, hardest))
                return {*proof, std::move(deck)};
        }
    }

    Dealer m_Dealer;
    OnDealDone m_OnDealDone;
};

} // namespace

int Plan::DaysIn(int year) {
    return std::chrono::year(year).is_leap() ? 366 : 365;
}

// Equals the number of times that Make calls onDealDone, so it can serve as the total for
// progress.
int Plan::CountDeals() const {
    int count = 3 * DealsPerGrade + WinnableDeals;
    for (int year = FirstYear; year <= LastYear; ++year)
        count += DaysIn(year);
    return count;
}

Collection Make(const Plan& plan, std::uint64_t seed, const OnDealDone& onDealDone) {
    Maker maker(seed, onDealDone);
    Collection collection;
    collection.Global = maker.MakeGraded(plan.DealsPerGrade);
    collection.Winnable = maker.MakeUpTo(Grade::Simple, plan.WinnableDeals);
    // The years come last, so that adding one changes no deal that has shipped.
    for (int year = plan.FirstYear; year <= plan.LastYear; ++year)
        collection.Daily[year] = maker.MakeUpTo(Grade::Middle, Plan::DaysIn(year));

    collection.FixedLevels = MapLevels(0, 3 * plan.DealsPerGrade, DealsPerFixedLevel);
    // With 500 deals in a grade, the maps start at ids 0, 500 and 1000, in the order that
    // MakeGraded sorts the grades.
    for (int firstId = 0; auto& levels : collection.GradeLevels) {
        levels = MapLevels(firstId, plan.DealsPerGrade, 1);
        firstId += plan.DealsPerGrade;
    }
    // A new player goes from deal 0 to simple level 0, which must not be the same deal again.
    for (LevelData& level : collection.GradeLevels.front())
        level.Values.front() = (level.Key + 1) % plan.DealsPerGrade;
    return collection;
}

} // namespace tavrin::cindra::deal_maker
