/*
 * Proves the decks of a collection again and gathers all faults as text instead of stopping at the
 * first. The decks are checked before the maps, because that yields the grade of each global deal,
 * by which the maps are then judged. One Verifier serves the whole run, so it also finds a deal
 * that is repeated in another set. An empty result means that no check failed.
 */
#include "deal_maker/collection.h"
#include "deal_maker/grading.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace tavrin::cindra::deal_maker {
namespace {

using Grades = std::vector<std::optional<Grade>>;

class Verifier {
public:
    explicit Verifier(OnDealDone onDealDone) : m_OnDealDone(std::move(onDealDone)) {}

    // Returns one entry for each deck, in order. A deck without a proof gets an empty entry, so
    // that the index still equals the deal's position for the map checks.
    Grades CheckDecks(std::string_view name, const std::vector<DeckConfig>& decks, int count, Grade hardest) {
        Expect(std::ssize(decks) == count, "{} holds {} deals, not {}", name, decks.size(), count);
        Grades grades;
        for (const DeckConfig& deck : decks) {
            const auto proof = Prove(deck, hardest);
            // One grade is added in each pass, so grades.size() is the position of the current
            // deck.
            Expect(proof.has_value(), "{}: deal {} is not proved winnable at its grade", name, grades.size());
            Expect(IsNew(deck), "{}: deal {} repeats an earlier one", name, grades.size());
            grades.push_back(proof ? std::optional(proof->Grade) : std::nullopt);
            m_OnDealDone();
        }
        return grades;
    }

    void CheckFixedLevels(const std::vector<LevelData>& levels, const Grades& grades) {
        const auto listed = ListGrades("the fixed map", levels, DealsPerFixedLevel, grades);
        // ListGrades has already reported unknown and repeated ids, so without those faults an
        // equal size means that each deal is listed once.
        Expect(listed.size() == grades.size(), "the fixed map does not list every deal");
        // An empty grade sorts below the real ones, so an unproved deal that follows a proved one
        // also fails here.
        Expect(std::ranges::is_sorted(listed), "the fixed map does not rise in difficulty");
    }

    void CheckGradeLevels(std::string_view name, const std::vector<LevelData>& levels, const Grades& grades,
                          Grade grade, int count) {
        // Compares with `count` copies of the grade, so a missing level, a deal of another grade
        // and an unknown id all show as one difference.
        Expect(ListGrades(name, levels, 1, grades) == Grades(count, grade), "{} is not {} deals of its grade", name,
               count);
    }

    // Empties the list, so it belongs after the last check.
    std::vector<std::string> TakeFaults() { return std::move(m_Faults); }

private:
    // Formats the text only on failure, but the arguments are evaluated either way. The callers
    // rely on that: the counting of keys and the insertions into sets happen inside their
    // conditions.
    template <typename... Values>
    void Expect(bool holds, fmt::format_string<const Values&...> fault, const Values&... values) {
        if (!holds)
            m_Faults.push_back(fmt::format(fault, values...));
    }

    // Compares the cards in their order and leaves the id out, so the same deal under another id
    // counts as a repeat.
    bool IsNew(const DeckConfig& deck) {
        std::vector<CardType> cards;
        std::ranges::transform(deck.Cards, std::back_inserter(cards), ToCardType);
        return m_Seen.insert(std::move(cards)).second;
    }

    Grades ListGrades(std::string_view name, const std::vector<LevelData>& levels, int perLevel, const Grades& grades) {
        Grades listed;
        std::set<int> ids;
        for (int key = 0; const LevelData& level : levels) {
            // The key must equal the level's position. With keys 0, 1, 3, 4 both 3 and 4 are
            // reported, since the count does not skip ahead.
            Expect(level.Key == key++, "{}: level {} follows a gap", name, level.Key);
            Expect(std::ssize(level.Values) == perLevel, "{}: level {} does not list {}", name, level.Key, perLevel);
            for (const int id : level.Values) {
                // Guards the lookup below: an id out of range is listed with an empty grade and
                // never used as an index.
                const bool exists = id >= 0 && id < std::ssize(grades);
                Expect(exists && ids.insert(id).second, "{}: deal {} is unknown or listed twice", name, id);
                listed.push_back(exists ? grades[id] : std::nullopt);
            }
        }
        return listed;
    }

    OnDealDone m_OnDealDone;
    std::set<std::vector<CardType>> m_Seen;
    std::vector<std::string> m_Faults;
};

} // namespace

std::vector<std::string> Verify(const Collection& collection, const Plan& plan, const OnDealDone& onDealDone) {
    Verifier verifier(onDealDone);
    // Only these grades are kept, because the ids in the maps refer to the global set.
    const Grades grades = verifier.CheckDecks("the global set", collection.Global, 3 * plan.DealsPerGrade, Grade::Hard);
    verifier.CheckDecks("the winnable set", collection.Winnable, plan.WinnableDeals, Grade::Simple);
    for (const auto& [year, decks] : collection.Daily)
        verifier.CheckDecks(fmt::format("the year {}", year), decks, Plan::DaysIn(year), Grade::Middle);

    verifier.CheckFixedLevels(collection.FixedLevels, grades);
    const auto& [simple, middle, hard] = collection.GradeLevels;
    verifier.CheckGradeLevels("the simple map", simple, grades, Grade::Simple, plan.DealsPerGrade);
    verifier.CheckGradeLevels("the middle map", middle, grades, Grade::Middle, plan.DealsPerGrade);
    verifier.CheckGradeLevels("the hard map", hard, grades, Grade::Hard, plan.DealsPerGrade);
    return verifier.TakeFaults();
}

} // namespace tavrin::cindra::deal_maker
