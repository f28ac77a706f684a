/*
 * Models a deal with all cards known, so that a search can copy a position, play a step and
 * compare hashes. Stock and waste are one list in turning order, and m_WasteCount marks how many
 * of its cards lie in the waste. Homes are kept only as counts, which decide both what can go home
 * and whether the game is won.
 */
#include "deal_maker/position.h"

#include <algorithm>

namespace tavrin::cindra::deal_maker {
namespace {

using hint::CardsContainer;

std::size_t SuitIndex(CardType card) {
    return static_cast<std::size_t>(GetSuit(card));
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    // Adding one keeps a value of 0 from dropping out of the XOR; the shift brings high bits back
    // down, since multiplication carries only upwards.
    hash = (hash ^ (value + 1)) * 0x9E3779B97F4A7C15;
    return hash ^ (hash >> 29);
}

std::uint64_t HashCards(std::uint64_t hash, const auto& cards) {
    for (const CardType card : cards)
        hash = Mix(hash, static_cast<std::uint64_t>(card));
    return hash;
}

} // namespace

Position::Position(const DeckConfig& deck, int clickCardsStep) : m_Step(clickCardsStep) {
    const hint::GameState dealt(deck, clickCardsStep);
    for (std::size_t i = 0; i < m_Columns.size(); ++i) {
        for (const hint::CardInfo& card : dealt.GetCardsContainer(hint::PlaceContainers[i])) {
            m_Columns[i].Cards.push_back(card.CardType);
            m_Columns[i].Hidden += card.IsFaceDown;
        }
    }
    // Inserting at the front reverses the pile: its last card, the first to be turned, ends at
    // index 0.
    for (const hint::CardInfo& card : dealt.GetCardsContainer(CardsContainer::Stock))
        m_Talon.insert(m_Talon.begin(), card.CardType);
}

Position::TalonCards Position::ReachableTalonCards() const {
    TalonCards cards;
    const int size = static_cast<int>(m_Talon.size());
    const auto reach = [&](int turned) {
        if (turned > 0 && std::ranges::find(cards, m_Talon[turned - 1]) == cards.end())
            cards.push_back(m_Talon[turned - 1]);
    };
    // Goes on from the present waste card, then starts a fresh pass. With 23 cards, 2 of them in
    // the waste and a step of 3, that is 2, 5, ... 20, then 23, then 3, 6, ... 21. The last card
    // is added by itself because the final turn may be a short one.
    for (int turned = m_WasteCount; turned < size; turned += m_Step)
        reach(turned);
    reach(size);
    for (int turned = m_Step; turned < size; turned += m_Step)
        reach(turned);
    return cards;
}

bool Position::CanGoHome(CardType card) const {
    // Values start at 0 for the Ace, so the number of cards at home is also the value wanted next.
    return m_HomeCounts[SuitIndex(card)] == GetValue(card);
}

bool Position::IsNoLongerNeeded(CardType card) const {
    // Suits 0 and 1 are the red ones. A red Five, value 4, is no longer needed once both black
    // homes hold 4 cards, their Fours included.
    const std::size_t otherColour = GetColour(card) == CardColour::Red ? 2 : 0;
    // An Ace never needs a Two to lie on.
    return GetValue(card) <= 1 || GetValue(card) <= std::min(m_HomeCounts[otherColour], m_HomeCounts[otherColour + 1]);
}

bool Position::IsWon() const {
    return std::ranges::all_of(m_HomeCounts, [](int count) { return count == CardsInSuit; });
}

std::uint64_t Position::Hash() const {
    // After whole turns, the cards within reach are those of a fresh pass.
    const bool isAligned = m_WasteCount % m_Step == 0 || m_WasteCount == std::ssize(m_Talon);
    std::uint64_t hash = HashCards(Mix(CardsInDeck << 8, isAligned ? 0 : m_WasteCount), m_Talon);
    // Adding the hashes makes the order of the columns irrelevant, while order within a column
    // still counts. The homes need no hashing: a card in neither talon nor column is at home.
    for (const Column& column : m_Columns)
        hash += HashCards(Mix(CardsInDeck << 16, column.Hidden), column.Cards);
    return hash;
}

bool Position::TakeFromTalon(CardType card) {
    const auto found = std::ranges::find(m_Talon, card);
    if (found == m_Talon.end())
        return false;
    // The cards before the taken one stay in the waste, so its neighbour there becomes the next
    // one within reach.
    m_WasteCount = static_cast<int>(found - m_Talon.begin());
    m_Talon.erase(found);
    return true;
}

void Position::Play(const Step& step) {
    decltype(Column::Cards) moved{step.Card};
    if (!TakeFromTalon(step.Card)) {
        for (Column& column : m_Columns) {
            const auto first = std::ranges::find(column.Cards, step.Card);
            if (first == column.Cards.end())
                continue;
            moved.assign(first, column.Cards.end());
            column.Cards.erase(first, column.Cards.end());
            // Holds only when the last face-up card has left; the card now on top is then turned
            // over.
            if (column.Hidden > 0 && column.Hidden == std::ssize(column.Cards))
                --column.Hidden;
            break;
        }
    }

    if (IsHomeContainer(step.Target)) {
        ++m_HomeCounts[SuitIndex(step.Card)];
    } else {
        auto& target = m_Columns[static_cast<int>(step.Target) - static_cast<int>(CardsContainer::Place0)].Cards;
        target.insert(target.end(), moved.begin(), moved.end());
    }
}

} // namespace tavrin::cindra::deal_maker
