#pragma once

#include "deal_maker/solution.h"

#include <boost/container/static_vector.hpp>

#include <array>
#include <cstdint>

namespace tavrin::cindra::deal_maker {

// A position as the solver sees it: every card known, and cheap to copy. Home n holds suit n.
class Position {
public:
    struct Column {
        boost::container::static_vector<CardType, 6 + CardsInSuit> Cards;
        int Hidden = 0;
    };
    using TalonCards = boost::container::static_vector<CardType, 24>;

    Position(const DeckConfig& deck, int clickCardsStep);

    const std::array<Column, 7>& Columns() const { return m_Columns; }
    // The cards of stock and waste that turning can bring out, the nearest first.
    TalonCards ReachableTalonCards() const;
    bool CanGoHome(CardType card) const;
    // Whether no card that could be put on this one is still out.
    bool IsNoLongerNeeded(CardType card) const;
    bool IsWon() const;
    // Does not depend on the order of the columns.
    std::uint64_t Hash() const;

    // The step must be legal.
    void Play(const Step& step);

private:
    bool TakeFromTalon(CardType card);

    std::array<Column, 7> m_Columns;
    std::array<int, 4> m_HomeCounts{};
    TalonCards m_Talon; // waste and stock, in the order of turning
    int m_WasteCount = 0;
    int m_Step;
};

} // namespace tavrin::cindra::deal_maker
