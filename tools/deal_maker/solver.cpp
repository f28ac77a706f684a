/*
 * Looks for a winning line by depth-first search with backtracking. Solve turns the deck into a
 * Position; Explore lists its steps, highest rank first, plays each on a copy and goes deeper
 * until a position is won. m_Path holds the steps from the start to the position being explored,
 * and m_Seen the hashes of those entered. Neither is cleared, so a Search serves a single Run.
 */
#include "deal_maker/solver.h"

#include "deal_maker/position.h"

#include <algorithm>
#include <unordered_set>

namespace tavrin::cindra::deal_maker {
namespace {

constexpr int MaxPositions = 30'000;
// Explore calls itself once per step, so this bounds the depth of the recursion too.
constexpr std::size_t MaxSteps = 250;

// The order in which steps are tried. Among those that uncover a card, the column that hides the most comes first.
enum Promise { SplitRun, TalonToColumn, EmptyColumn, TalonToHome, ColumnToHome, Uncover };

// Rank is a Promise, or Uncover plus the number of hidden cards: a column hiding 6 ranks 5 + 6 =
// 11, one hiding 1 ranks 6.
struct Candidate {
    deal_maker::Step Step;
    int Rank;
};
using Candidates = std::vector<Candidate>;

Step ToHome(CardType card) {
    return {card, hint::HomeContainers[static_cast<std::size_t>(GetSuit(card))]};
}

void AddColumnTargets(const Position& position, CardType card, int rank, Candidates& candidates) {
    // The card's own column never fits, as its last card is the card itself or a lower one.
    for (std::size_t i = 0; i < position.Columns().size(); ++i) {
        const auto& cards = position.Columns()[i].Cards;
        const bool fits =
            cards.empty() ? GetValue(card) == KingValue
                          : GetValue(cards.back()) == GetValue(card) + 1 && GetColour(cards.back()) != GetColour(card);
        if (!fits)
            continue;
        candidates.push_back({{card, hint::PlaceContainers[i]}, rank});
        if (cards.empty())
            return; // one empty column is as good as another
    }
}

void AddColumnSteps(const Position& position, const Position::Column& column, Candidates& candidates) {
    const auto& [cards, hidden] = column;
    const int size = static_cast<int>(cards.size());
    if (position.CanGoHome(cards.back()))
        candidates.push_back(
            {ToHome(cards.back()), hidden > 0 && hidden == size - 1 ? Uncover + hidden : ColumnToHome});

    // cards[hidden] is the deepest face-up card, and moving it takes the whole run along. With
    // nothing hidden the move empties the column, which gains nothing for a King, as it would only
    // change columns.
    if (hidden > 0)
        AddColumnTargets(position, cards[hidden], Uncover + hidden, candidates);
    else if (GetValue(cards.front()) != KingValue)
        AddColumnTargets(position, cards.front(), EmptyColumn, candidates);

    // A run is split only where the card laid bare can go home.
    for (int i = hidden + 1; i < size; ++i)
        if (position.CanGoHome(cards[i - 1]))
            AddColumnTargets(position, cards[i], SplitRun, candidates);
}

Candidates ListSteps(const Position& position) {
    Candidates candidates;
    for (const Position::Column& column : position.Columns()) {
        if (column.Cards.empty())
            continue;
        // Nothing is lost by sending such a card home, so it is the only step returned and the
        // search does not branch here.
        if (const CardType top = column.Cards.back(); position.CanGoHome(top) && position.IsNoLongerNeeded(top))
            return {{ToHome(top), ColumnToHome}};
        AddColumnSteps(position, column, candidates);
    }
    for (const CardType card : position.ReachableTalonCards()) {
        if (position.CanGoHome(card))
            candidates.push_back({ToHome(card), TalonToHome});
        AddColumnTargets(position, card, TalonToColumn, candidates);
    }
    // Stable, so equal ranks keep the order of listing, with the nearer talon cards first.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::Rank);
    return candidates;
}

class Search {
public:
    std::optional<Solution> Run(const Position& start) {
        if (!Explore(start))
            return std::nullopt;
        return Solution{m_Path, static_cast<int>(m_Seen.size())};
    }

private:
    bool Explore(const Position& position) {
        if (position.IsWon())
            return true;
        // The insertion comes last, so a position turned down by a limit is not marked as seen.
        // Two positions with the same hash could hide a solution but not fake one, since the path
        // holds only steps that were played.
        if (m_Seen.size() >= MaxPositions || m_Path.size() >= MaxSteps || !m_Seen.insert(position.Hash()).second)
            return false;
        for (const Candidate& candidate : ListSteps(position)) {
            Position next = position;
            next.Play(candidate.Step);
            m_Path.push_back(candidate.Step);
            // On success the path is left as it stands, for Run to return.
            if (Explore(next))
                return true;
            m_Path.pop_back();
        }
        return false;
    }

    std::vector<Step> m_Path;
    std::unordered_set<std::uint64_t> m_Seen;
};

} // namespace

std::optional<Solution> Solve(const DeckConfig& deck, DrawMode mode) {
    return Search().Run(Position(deck, GetClickCardsStep(mode)));
}

} // namespace tavrin::cindra::deal_maker
